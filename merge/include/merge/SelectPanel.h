// The merge mode's gun choice: a strip of forty gun icons dragged by finger and snapped to the nearest one,
// with the name, level and a select button of the icon in the middle.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "merge/BowsPool.h"
#include "merge/RowReader.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"

class SelectPanel : public screens::PanelBase {
  public:
    static constexpr int CellCount = 40;
    static constexpr float CellWidth = 280;
    engine::Ref<engine::Button> btn_Close, btn_Select;
    engine::Ref<engine::GameObject> lockObj, lockParamObj, paramObj, useObj;
    engine::Ref<engine::Text> text_Name, text_Level;
    engine::Ref<engine::Blueprint> Item;
    engine::Ref<engine::GameObject> Content, scroll;
    int a = 0;
    int num_Select = 0;
    CompoundInterface::BowsPool* bowsPool = nullptr;
    std::vector<engine::Ref<engine::Transform>> gunPool;
    engine::Tween moveTween;
    int getIndex = 0;
    engine::Vector3 sca2{1.5f, 1.5f, 1.5f};

    // The cell a strip released at local x snaps to: the nearest one, either way of the first, and never
    // past the last.
    static int SnapIndex(float x);

    void Start() override;
    void OnEnter() override;
    void Close();
    void Select();
    void GetEndDragPos();
    void SetPos(float x, float time);
    void SetContent(int index, bool first);
    void SetInitPos();
    void Fresh();
    void SetObjScale(int index, int scale);

  private:
    void AddItem();
    void Cell(engine::Transform* cell, bool reached);
    engine::Connections listeners_;
};
