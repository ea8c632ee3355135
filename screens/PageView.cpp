/*
 * Turns a scroll area into one that comes to rest on whole pages. InitializeWithData works out
 * normalized scroll positions for the pages, OnEndDrag turns a drag into a page index, and PageTo
 * sets the target that Update then slides towards frame by frame. SetPage jumps there without the
 * slide.
 */
#include "screens/PageView.h"

#include <cmath>

#include "frame/sound/SoundManager.h"

namespace screens {

void PageView::InitializeWithData(std::vector<std::any> items) {
    Init();
    std::size_t count = items.size();
    ScrollableAreaController::InitializeWithData(std::move(items));
    // A second call lays the pages out afresh: earlier positions would shift every page.
    posList.clear();
    posList.push_back(0);
    float width = content ? content->sizeDelta().x : 0;
    // Four cells of 100 in content 400 wide leave a scroll range of 300, so the list becomes 0,
    // 1/3, 2/3, 1. Writing i + 1 < count keeps an empty list from wrapping below zero.
    for (std::size_t i = 1; i + 1 < count; ++i) posList.push_back(cellWidth * i / (width - cellWidth));
    posList.push_back(1);
}

void PageView::Update() {
    ScrollableAreaController::Update();
    if (isDrag || stopMove || !scrollRect()) return;
    startTime += engine::Time::deltaTime();
    float t = startTime * smooting;
    float cur = scrollRect()->horizontalNormalizedPosition();
    scrollRect()->setHorizontalNormalizedPosition(engine::Mathf::Lerp(cur, targethorizontal, t));
    if (t >= 1) stopMove = true;
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
    startDragHorizontal = scrollRect() ? scrollRect()->horizontalNormalizedPosition() : 0;
}

void PageView::OnEndDrag(engine::PointerEventData&) {
    int pages = Rows();
    float cur = scrollRect() ? scrollRect()->horizontalNormalizedPosition() : 0;
    float d = (cur - startDragHorizontal) * pages;
    int step = static_cast<int>(d);
    if (step == 0) {
        // Less than a full page still turns once sensitivity fills it up: d = -0.6 with
        // sensitivity 0.5 gives floor(1.1) = 1, then -1.
        step = static_cast<int>(std::floor(std::fabs(d) + sensitivity));
        if (d <= 0) step = -step;
    }
    PageTo(std::clamp(currentPageIndex + step, 0, std::max(0, pages - 1)));
}

void PageView::PageTo(int index) {
    if (index < 0 || index >= static_cast<int>(posList.size())) return;
    SetPageIndex(index);
    targethorizontal = posList[static_cast<std::size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void PageView::SetPage(int index) {
    if (index < 0 || index >= static_cast<int>(posList.size())) return;
    if (scrollRect()) scrollRect()->setHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    // Stored before the callback, so a listener that reads the index sees the new page.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

}  // namespace screens
