// The shared list widgets: a pooled virtual list that keeps only the cells in view plus one spare row and
// rebinds them as the content scrolls, a list that snaps to whole pages, and a one-row carousel of 3D items.
#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "config/records/SoundItemRecords.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace economy {
class CurrencyAniCtrl;
}
namespace engine {
class CanvasScaler;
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

class PageView : public ScrollableAreaController,
                 public engine::IBeginDragHandler,
                 public engine::IEndDragHandler {
  public:
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;

    void InitializeWithData(std::vector<std::any> items) override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void PageTo(int index);
    void SetPage(int index);
    void SetPageIndex(int index);
};

enum class MoveDirection { None = 0, Left = 1, Right = 2 };

// Item k is centred when the row is shifted by -k item widths.
class ScrollView3DUtil : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
  public:
    float SingleItemWidth = 0;
    engine::Transform* transContent = nullptr;
    float DragMinValue = 5;
    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0;
    int MaxIndex = 0;
    bool canMove = true;
    float maxDeltaX = 0;
    std::function<void(int)> OnPageChange;

    void Awake() override { transContent = &transform(); }
    void SetMaxIndex(int count) { MaxIndex = count - 1; }
    void SetIndex(int index);
    void MoveLeft();
    void MoveRight();
    void OnClickToJump(int index);
    void MoveToNext();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  private:
    void Step(int by, float seconds);
};

}  // namespace screens
