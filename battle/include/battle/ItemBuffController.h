// One icon of the buff list of the items gained in a run, and the award panel's icon.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One icon of the buff list, and the panel's icon.
class ItemBuffController : public engine::Component {
  public:
    static constexpr const char* kAtlas = "UI/ItemIconAtlas";
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> level1, level2;
    engine::Ref<engine::Button> itemBtn;
    int mItemId = 0;
    // The sprite the icon shows, by its name in the atlas.
    std::string mIconName;
    engine::Vector3 mTipsOffset_v{100, -80, 0};
    engine::Vector3 mTipsOffset_h{160, -80, 0};

    void Awake() override;
    void InitData(int itemId, const std::string& iconName, int level, bool showEffect);
    void OnClickBtn();

  private:
    engine::Connections listeners_;
};
