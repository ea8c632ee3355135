/*
 * Lets code that needs a bridge run without any interface: queries come back as an empty list,
 * false or null, and setters change nothing.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/rendering/Camera.h"
#include "frame/scene/IUiBridge.h"

// A user interface with nothing in it.
class NoUiBridge : public IUiBridge {
  public:
    std::vector<engine::GameObject*> RaycastAtPointer() override { return {}; }
    bool CanvasRaycastHits(engine::Component&, engine::Vector2) override { return false; }
    engine::Camera* CanvasCamera(engine::Component&) override { return nullptr; }
    // localPoint is left unwritten, so a caller must check the result before reading it.
    bool ScreenPointToLocalPointInRectangle(engine::Component&, engine::Vector2, engine::Vector2&) override {
        return false;
    }
    bool SetRectSize(engine::GameObject&, std::optional<float>, std::optional<float>) override {
        return false;
    }
    engine::Component* GetCanvas(engine::GameObject&) override { return nullptr; }
    // Null even here, so a caller cannot count on having a canvas after adding one.
    engine::Component* AddCanvas(engine::GameObject&) override { return nullptr; }
    void SetCanvasSorting(engine::Component&, bool, int) override {}
};
