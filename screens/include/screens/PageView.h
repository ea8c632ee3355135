/*
 * Adds drag handling and a per-frame update to the scrollable list, with the page positions, the
 * target position and the current page index as state shared between them.
 */
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "screens/ScrollableAreaController.h"

namespace screens {

// A list that snaps to whole pages.
class PageView : public ScrollableAreaController,
                 public engine::IBeginDragHandler,
                 public engine::IEndDragHandler {
  public:
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    // -1 matches no page, so even page 0 counts as a change at first.
    int currentPageIndex = -1;
    // Empty until set, and calling an empty std::function throws, so test it before each call.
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

}  // namespace screens
