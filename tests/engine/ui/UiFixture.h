// Builds small screen-space UIs for the UI tests: an 800 x 600 screen, canvases and widgets by rectangle.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// Base of the UI tests. The screen size is static state, so it is set before and put back after
// each test, and the pixel numbers in the tests rely on 800 x 600.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::SetResolution(800, 600); }
    void TearDown() override { Screen::SetResolution(1080, 1920); }

    // Keeps the connections of the click listeners that MakeButton adds; this is why MakeButton is
    // not static like the other helpers.
    engine::Connections listeners;

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* g = GameObject::Create<RectTransform>(name);
        auto* c = g->AddComponent<Canvas>();
        c->setSortingOrder(sortingOrder);
        // Brings the canvas up to date at once, so that tests can place widgets and cast rays
        // without running a frame first.
        c->Refresh();
        return c;
    }
    // A child centred at `center` (canvas units from the canvas centre) of the given size.
    static RectTransform* MakeRect(const std::string& name, Transform& parent, Vector2 center, Vector2 size) {
        // The centre is measured from the parent's centre, so under a nested parent the offsets
        // add up.
        GameObject* g = GameObject::Create<RectTransform>(name, &parent);
        auto* rt = static_cast<RectTransform*>(&g->transform());
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(center);
        return rt;
    }
    Button* MakeButton(const std::string& name, Transform& parent, Vector2 center, Vector2 size,
                       int* clicks = nullptr) {
        RectTransform* rt = MakeRect(name, parent, center, size);
        // The image is what a ray can hit; the button reacts to the events that arrive through it.
        rt->gameObject().AddComponent<Image>();
        auto* b = rt->gameObject().AddComponent<Button>();
        // The listener keeps the bare pointer, so the counter must live as long as clicks can
        // arrive. With null no listener is added.
        if (clicks) listeners += b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen point of a canvas point on an unscaled canvas: the canvas centre is the screen centre.
    static Vector2 S(Vector2 canvasPoint) { return {400 + canvasPoint.x, 300 + canvasPoint.y}; }
    static void Frames(int n) { Application::StepFrames(n, 1.0f / 60.0f); }
};

// Records the pointer events an object receives, in order.
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  public:
    // Must be set before the first event arrives, as Put uses it unchecked. Several recorders may
    // share one vector.
    std::vector<std::string>* out = nullptr;
    // Copies of this object's own events. An index here matches one in `out` only while no other
    // recorder has written there.
    std::vector<PointerEventData> data;
    // Entries read like "Ok.down". The event is copied because its owner may go on changing it
    // after the call.
    void Put(const char* what, PointerEventData& e) {
        out->push_back(gameObject().name() + "." + what);
        data.push_back(e);
    }
    void OnPointerDown(PointerEventData& e) override { Put("down", e); }
    void OnPointerUp(PointerEventData& e) override { Put("up", e); }
    void OnPointerClick(PointerEventData& e) override { Put("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Put("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Put("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Put("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Put("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Put("endDrag", e); }
    void OnDrop(PointerEventData& e) override { Put("drop", e); }
};

}  // namespace uitest
