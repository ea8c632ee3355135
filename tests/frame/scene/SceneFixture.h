// Puts the scene hooks, the saved animation speeds and the game-play machine back after each test, and
// offers a user-interface bridge whose answers the test sets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "frame/FrameHooks.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/scene/IUiBridge.h"
#include "frame/scene/SceneHooks.h"

// The answers are read from the public members at each call, so a test can change them between two
// calls. The maps are keyed by address, and a missing entry means that the object has no camera,
// rectangle, size or canvas.
class FakeUi : public IUiBridge {
  public:
    std::vector<engine::GameObject*> hits;
    std::map<engine::Component*, engine::Camera*> cameras;
    // Canvas rectangles: screen rectangles, local points measured from their centre.
    std::map<engine::Component*, engine::Rect> rects;
    std::map<engine::GameObject*, engine::Vector2> sizes;  // objects that have a rectangle
    std::map<engine::GameObject*, engine::Component*> canvases;
    std::map<engine::Component*, std::pair<bool, int>> sorting;
    // Records each canvas cast, hits and misses alike, in call order.
    std::vector<std::pair<engine::Component*, engine::Vector2>> canvasCasts;

    std::vector<engine::GameObject*> RaycastAtPointer() override { return hits; }
    bool CanvasRaycastHits(engine::Component& canvas, engine::Vector2 at) override {
        canvasCasts.emplace_back(&canvas, at);
        auto it = rects.find(&canvas);
        return it != rects.end() && it->second.Contains(at);
    }
    engine::Camera* CanvasCamera(engine::Component& canvas) override {
        auto it = cameras.find(&canvas);
        return it == cameras.end() ? nullptr : it->second;
    }
    bool ScreenPointToLocalPointInRectangle(engine::Component& canvas, engine::Vector2 screen,
                                            engine::Vector2& local) override {
        auto it = rects.find(&canvas);
        if (it == rects.end() || !it->second.Contains(screen)) return false;
        // In a rectangle of 800 by 600 at the origin, screen (500, 350) becomes local (100, 50).
        // When the point is refused above, the output is left as the caller set it.
        local = screen - it->second.center();
        return true;
    }
    bool SetRectSize(engine::GameObject& object, std::optional<float> w, std::optional<float> h) override {
        auto it = sizes.find(&object);
        if (it == sizes.end()) return false;
        // An absent dimension keeps its old value, which lets width and height be set separately.
        if (w) it->second.x = *w;
        if (h) it->second.y = *h;
        return true;
    }
    engine::Component* GetCanvas(engine::GameObject& object) override {
        auto it = canvases.find(&object);
        // A destroyed canvas keeps its map entry, so the pointer has to be tested before it is
        // returned; otherwise the object would seem to have a canvas still.
        return it == canvases.end() || engine::IsEmpty(it->second) ? nullptr : it->second;
    }
    // Only declared here, because AddComponent needs the complete FakeCanvas type, which is
    // defined further down.
    engine::Component* AddCanvas(engine::GameObject& object) override;
    void SetCanvasSorting(engine::Component& canvas, bool overrideSorting, int order) override {
        sorting[&canvas] = {overrideSorting, order};
    }
};

// Stands in for the UI module's canvas component.
class FakeCanvas : public engine::Component {};

inline engine::Component* FakeUi::AddCanvas(engine::GameObject& object) {
    auto* c = object.AddComponent<FakeCanvas>();
    // Remembering the canvas lets the next GetCanvas find it, so a repeated attach does not add a
    // second one.
    canvases[&object] = c;
    return c;
}

class SceneTest : public ::testing::Test {
  protected:
    // A derived fixture that overrides this must call it, or hooks from one test would act in the
    // next.
    void TearDown() override {
        // Assigning an empty value drops all scene hooks together, among them the pointer to a
        // FakeUi that lived in the test body.
        FrameHooks::Get().scene = {};
        HostAnimUtility::Status().clear();
        Zt::FSM::GamePlayFSM::Instance().Reset();
    }
};
