#pragma once

#include <any>

#include "engine/Component.h"

namespace economy {
class CurrencyAniCtrl;
}

namespace screens {

class ScrollableAreaController;

class ScrollableCell : public engine::Component {
  public:
    ScrollableAreaController* controller = nullptr;
    bool deactivateIfNull = true;
    float cellHeight = 0, cellWidth = 0;
    ScrollableCell* parentCell = nullptr;
    engine::Ref<economy::CurrencyAniCtrl> currencyAniCtrl;

    // Finds the scene's currency animation, which cells that pay out fly their coins with.
    void OnInit();
    virtual void Init(ScrollableAreaController* c, const std::any* item, int index, float height, float width,
                      ScrollableCell* parent);
    // Each cell type fills its widgets from the bound item here.
    virtual void ConfigureCellData() {}
    void ConfigureCell() { ConfigureCellData(); }

    const std::any* DataObject() const { return dataObject; }
    int DataIndex() const { return dataIndex; }

  private:
    const std::any* dataObject = nullptr;
    int dataIndex = -1;
};

}  // namespace screens
