// A pooled virtual list that keeps only the cells in view plus one spare row and rebinds them as the
// content scrolls.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "config/records/ProChallengeData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/ScrollableCell.h"

namespace engine {
class CanvasScaler;
}

namespace screens {

enum class AdapationType { Default = 0, ModifyColumns = 1, Scale = 2 };

class ScrollableAreaController : public engine::Component {
  public:
    engine::Ref<ScrollableCell> cellBlueprint;
    int NUMBER_OF_COLUMNS = 1;
    bool Reverse = false;
    float cellWidth = 30, cellHeight = 25;
    engine::Vector2 cellOffset;
    AdapationType adapationType = AdapationType::Default;
    // The canvas whose scaler gives the reference resolution the slot adapts against.
    engine::Ref<engine::RectTransform> canvasRec;
    engine::Ref<engine::RectTransform> content;
    int visibleCellsTotalCount = 0;
    int visibleCellsRowCount = 0;
    float adaptationScale = 1;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    float adjustSize = 0;
    // The content's local position when Init ran.
    engine::Vector3 contentPostion;
    // Left here by the owning screen for its cells: a card's level record, a stored match's record.
    std::function<void(const std::shared_ptr<const Zt::Protobuf::ProChallengeData>&)> itemworker;
    std::function<void(const std::any&)> recworker;

    ~ScrollableAreaController() override = default;
    void Init();
    virtual void InitializeWithData(std::vector<std::any> items);
    void Update() override;
    bool horizontal() const { return rect_ && rect_->horizontal; }
    engine::Vector3 FirstCellPosition() const {
        return {cellOffset.x * adaptationScale, cellOffset.y * adaptationScale, 0};
    }
    void moveNext(bool right);

    void setContentLocalPostion(engine::Vector3 p);
    engine::Vector3 getContentLocalPostion() const;
    void setContentAnchoredPosition(engine::Vector3 p);
    engine::Vector3 getContentAnchoredPosition() const;
    void SetContentSize(float x, float y);
    engine::Vector2 GetContentSize() const;

    int initialIndex = 0, previousInitialIndex = 0;
    const std::list<engine::Ref<ScrollableCell>>& cellsInUse() const { return cellsInUse_; }
    std::size_t pooledCells() const { return localCellsPool_.size(); }
    std::size_t itemCount() const { return allCellsData_.size(); }

  protected:
    engine::ScrollRect* scrollRect() const { return rect_.get(); }
    int Rows() const;

  private:
    void Place(ScrollableCell& cell, int index);
    void Bind(ScrollableCell& cell, int index);
    float ContentAxis() const;

    engine::Ref<engine::ScrollRect> rect_;
    std::list<engine::Ref<ScrollableCell>> localCellsPool_, cellsInUse_;
    std::vector<std::any> allCellsData_;
    bool bound_ = false;
    float initpostion = 0;
    engine::Vector3 firstCellPostion;
};

}  // namespace screens
