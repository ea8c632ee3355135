/*
 * Shows a long list or grid through a small set of cells that are reused while the content
 * scrolls. Init measures the viewport and fills the pool, InitializeWithData sizes the content and
 * binds the first cells, and Update then moves cells from one end to the other as rows pass by.
 * localCellsPool_ holds the spare cells and cellsInUse_ the placed ones, in row order. Init has to
 * come before InitializeWithData, because the cell sizes and the cell count come from it.
 */
#include "screens/ScrollableAreaController.h"

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "frame/sound/SoundManager.h"

namespace screens {

void ScrollableAreaController::setContentLocalPostion(engine::Vector3 p) {
    if (content) content->setLocalPosition(p);
}

engine::Vector3 ScrollableAreaController::getContentLocalPostion() const {
    return content ? content->localPosition() : engine::Vector3{};
}

void ScrollableAreaController::setContentAnchoredPosition(engine::Vector3 p) {
    if (content) content->setAnchoredPosition({p.x, p.y});
}

engine::Vector3 ScrollableAreaController::getContentAnchoredPosition() const {
    if (!content) return {};
    engine::Vector2 a = content->anchoredPosition();
    return {a.x, a.y, 0};
}

void ScrollableAreaController::SetContentSize(float x, float y) {
    if (content) content->setSizeDelta({x, y});
}

engine::Vector2 ScrollableAreaController::GetContentSize() const {
    return content ? content->sizeDelta() : engine::Vector2{};
}

// Rounds up, so a partly filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4 rows.
// In a horizontal list a "row" is a vertical strip of cells.
int ScrollableAreaController::Rows() const {
    int cols = std::max(1, NUMBER_OF_COLUMNS);
    return (static_cast<int>(allCellsData_.size()) + cols - 1) / cols;
}

float ScrollableAreaController::ContentAxis() const {
    if (!content) return 0;
    return horizontal() ? content->localPosition().x : content->localPosition().y;
}

// Derives the cell size, column count and pool size from the viewport. Without a ScrollRect on the
// same object it stops before measuring anything.
void ScrollableAreaController::Init() {
    rect_ = GetComponent<engine::ScrollRect>();
    if (!rect_) return;
    if (!content) content = rect_->content();
    engine::Rect view = rect_->viewport() ? rect_->viewport()->rect() : engine::Rect{};
    visibleCellsRowCount = static_cast<int>(horizontal() ? std::ceil(view.width / cellWidth)
                                                         : std::ceil(view.height / cellHeight));
    engine::Vector2 reference{};
    if (canvasRec) canvasScaler = canvasRec->gameObject().GetComponent<engine::CanvasScaler>();
    if (canvasScaler) reference = canvasScaler->referenceResolution;
    if (adapationType == AdapationType::ModifyColumns) {
        if (!horizontal()) {
            int n = std::max(1, static_cast<int>(std::floor(view.width / cellWidth)));
            float old = cellWidth;
            cellWidth = view.width / n;
            // The old width less both offsets is the room the cell's content takes; half of what
            // remains becomes the new offset, which keeps it centred. A 1050 wide view with 200
            // wide cells and offset 10 gives 5 columns of 210 and an offset of (210 - 180) / 2 =
            // 15.
            cellOffset.x = (cellWidth - (old - 2 * cellOffset.x)) * 0.5f;
            NUMBER_OF_COLUMNS = n;
        } else if (Reverse) {
            int n = std::max(1, static_cast<int>(std::floor(view.height / cellHeight)));
            float old = cellHeight;
            cellHeight = view.height / n;
            cellOffset.y = (cellHeight - (old - 2 * cellOffset.y)) * 0.5f;
            NUMBER_OF_COLUMNS = n;
        } else if (reference.y > 0) {
            // The rows of a horizontal list also scale with the viewport against the reference height.
            int n = std::max(1, static_cast<int>(std::floor(view.height / cellHeight)));
            // The factor s still needs the old column count, so NUMBER_OF_COLUMNS is replaced
            // last. With a view height of 600, a reference height of 1200, cells 200 high and 3
            // columns, n is 3, s is 0.5 and the cell height becomes 100.
            float old = cellHeight;
            float s = view.height / (reference.y * n / std::max(1, NUMBER_OF_COLUMNS));
            cellHeight = s * view.height / n;
            cellOffset.y = s * (view.height / n - (old - 2 * cellOffset.y)) * 0.5f;
            NUMBER_OF_COLUMNS = n;
        }
    } else if (adapationType == AdapationType::Scale && reference.x > 0 && reference.y > 0) {
        // Only a screen wider than the reference's shape grows the slots.
        float w = static_cast<float>(engine::Screen::width()) / reference.x;
        float h = static_cast<float>(engine::Screen::height()) / reference.y;
        if (w > h) {
            // A 2400 x 1080 screen against a 1920 x 1080 reference gives 1.25 / 1 = 1.25. The same
            // factor goes on the scale of each created cell, so cells and slots grow together.
            adaptationScale = w / h;
            cellWidth *= adaptationScale;
            cellHeight *= adaptationScale;
        }
    }
    // One row more than fits, so that a row partly scrolled out at one end still leaves the other
    // end covered. A view 500 high with cells 200 high shows 3 rows; in 2 columns that makes 2 * 4
    // = 8 cells.
    visibleCellsTotalCount = NUMBER_OF_COLUMNS * (visibleCellsRowCount + 1);
    contentPostion = content ? content->localPosition() : engine::Vector3{};
    // The cells are made once; a later Init only measures again.
    if (!cellBlueprint || !content || !localCellsPool_.empty() || !cellsInUse_.empty()) return;
    const engine::Transform& bp = cellBlueprint->transform();
    for (int i = 0; i < visibleCellsTotalCount; ++i) {
        engine::GameObject* g = engine::Instantiate(&cellBlueprint->gameObject(), content.get(), false);
        g->setLayer(gameObject().layer());
        g->transform().setLocalScale(bp.localScale() * adaptationScale);
        g->transform().setLocalPosition(bp.localPosition());
        g->transform().setLocalRotation(bp.localRotation());
        g->SetActive(false);
        auto* cell = g->GetComponent<ScrollableCell>();
        // OnInit runs once per created cell, whereas the cell's Init runs again at each binding.
        if (cell) cell->OnInit();
        localCellsPool_.emplace_back(cell);
    }
    // The content stays hidden until InitializeWithData has something to show.
    content->gameObject().SetActive(false);
}

// Turns a data index into a grid slot: with 3 columns, index 7 is column 1 of row 2. Rows run
// right in a horizontal list, down in a vertical one and up when Reverse is set.
void ScrollableAreaController::Place(ScrollableCell& cell, int index) {
    int cols = std::max(1, NUMBER_OF_COLUMNS);
    int c = index % cols, r = index / cols;
    engine::Vector3 offset = horizontal()
                                 ? engine::Vector3{cellWidth * r, -cellHeight * c, 0}
                                 : engine::Vector3{cellWidth * c, (Reverse ? 1 : -1) * cellHeight * r, 0};
    engine::Vector3 p = firstCellPostion + offset;
    p.z = 0;
    cell.transform().setLocalPosition(p);
}

// An index outside the data binds null, which is how the empty slots of a short last row are
// handled. The cell receives a pointer into allCellsData_, so that vector must not grow or be
// replaced without binding the cells again.
void ScrollableAreaController::Bind(ScrollableCell& cell, int index) {
    bool has = index >= 0 && index < static_cast<int>(allCellsData_.size());
    cell.Init(this, has ? &allCellsData_[static_cast<std::size_t>(index)] : nullptr, index, 0, 0, nullptr);
    cell.ConfigureCellData();
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> items) {
    if (cellsInUse_.empty()) {
        // The resting position is taken only on the first fill. On a refill the content may
        // already be scrolled, and Update must keep measuring from the original start.
        initpostion = ContentAxis();
    } else {
        localCellsPool_.splice(localCellsPool_.end(), cellsInUse_);
    }
    // Binding starts again at row 0 even if the content is scrolled; the next Update finds the
    // distance and recycles forward to the right row.
    previousInitialIndex = initialIndex = 0;
    if (content) content->gameObject().SetActive(true);
    allCellsData_ = std::move(items);
    bound_ = true;
    if (content) {
        engine::Vector2 size = content->sizeDelta();
        if (horizontal())
            size.x = cellWidth * Rows();
        else
            size.y = cellHeight * Rows();
        content->setSizeDelta(size);
    }
    firstCellPostion = FirstCellPosition();
    for (int slot = 0; slot < visibleCellsTotalCount; ++slot) {
        if (localCellsPool_.empty()) continue;
        engine::Ref<ScrollableCell> cell = localCellsPool_.front();
        localCellsPool_.pop_front();
        // A null cell is queued too, so the queue keeps one entry per slot and whole rows can
        // still be counted off.
        cellsInUse_.push_back(cell);
        if (!cell) continue;
        Place(*cell, slot);
        // Activation comes before Bind, because binding may switch an empty cell off again.
        cell->gameObject().SetActive(true);
        Bind(*cell, slot);
    }
}

// Compares the first row of the last frame with the one the scroll position now asks for, and
// recycles one row of cells for each row in between.
void ScrollableAreaController::Update() {
    if (!bound_) return;
    previousInitialIndex = initialIndex;
    float d = ContentAxis() - initpostion;
    // Scrolling on moves horizontal and reversed content in the negative direction, hence the
    // minus sign. With cells 100 wide, a content shift of -250 makes row 2 the first.
    int row = horizontal() ? -static_cast<int>(d / cellWidth)
              : Reverse    ? -static_cast<int>(d / cellHeight)
                           : static_cast<int>(std::floor(d / cellHeight));
    // In a list longer than the view this stops the window at the end of the data: with 10 rows
    // and 3 visible the last first row is 6, and its four rows are 6 to 9.
    int limit = Rows() - visibleCellsRowCount;
    if (row < 0) row = 0;
    if (row >= limit) row = limit - 1;
    initialIndex = row;
    int cols = std::max(1, NUMBER_OF_COLUMNS);
    for (int k = previousInitialIndex + 1; k <= initialIndex; ++k) {
        // The first index after the cells already placed. With 8 cells in 2 columns, reaching row
        // 1 binds items 8 and 9.
        int first = visibleCellsTotalCount + cols * (k - 1);
        for (int j = 0; j < cols && !cellsInUse_.empty(); ++j) {
            // The leading cell goes through the pool to the far end; when the pool is otherwise
            // empty, the same cell comes straight back.
            localCellsPool_.push_back(cellsInUse_.front());
            cellsInUse_.pop_front();
            engine::Ref<ScrollableCell> cell = localCellsPool_.front();
            localCellsPool_.pop_front();
            cellsInUse_.push_back(cell);
            if (!cell) continue;
            Place(*cell, first + j);
            Bind(*cell, first + j);
        }
    }
    for (int k = previousInitialIndex - 1; k >= initialIndex; --k) {
        int first = cols * k;
        for (int j = 0; j < cols && !cellsInUse_.empty(); ++j) {
            // Going back, the cell from the end is put first in the pool and taken out again at
            // once. A row's cells enter the queue in reverse column order, which does no harm
            // since Place works from the index and rows are recycled whole.
            localCellsPool_.push_front(cellsInUse_.back());
            cellsInUse_.pop_back();
            engine::Ref<ScrollableCell> cell = localCellsPool_.front();
            localCellsPool_.pop_front();
            cellsInUse_.push_front(cell);
            if (!cell) continue;
            Place(*cell, first + j);
            Bind(*cell, first + j);
        }
    }
}

void ScrollableAreaController::moveNext(bool right) {
    if (right) {
        ++initialIndex;
        if (initialIndex >= Rows() - visibleCellsRowCount) initialIndex = Rows() - visibleCellsRowCount - 1;
    } else {
        initialIndex = std::max(0, initialIndex - 1);
    }
}

}  // namespace screens
