// What the scene helpers need of the user interface: ray casts at the pointer, canvas cameras and
// rectangles. EngineUiBridge answers from the engine's UI; NoUiBridge sees nothing (tests).
#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/rendering/Camera.h"

class IUiBridge {
  public:
    virtual ~IUiBridge() = default;

    // The objects a user-interface ray cast at the pointer position hits.
    virtual std::vector<engine::GameObject*> RaycastAtPointer() = 0;
    // True when the canvas's graphic ray caster hits anything at the screen position.
    virtual bool CanvasRaycastHits(engine::Component& canvas, engine::Vector2 screenPosition) = 0;
    // The camera the canvas is drawn by; null for a canvas drawn over the screen.
    virtual engine::Camera* CanvasCamera(engine::Component& canvas) = 0;
    // The screen point in the local frame of the canvas's rectangle; false when it lies outside.
    virtual bool ScreenPointToLocalPointInRectangle(engine::Component& canvas, engine::Vector2 screenPoint,
                                                    engine::Vector2& localPoint) = 0;
    // Sets the given dimensions of the object's rectangle; false when the object has none.
    virtual bool SetRectSize(engine::GameObject& object, std::optional<float> width,
                             std::optional<float> height) = 0;
    // The object's own canvas, or null.
    virtual engine::Component* GetCanvas(engine::GameObject& object) = 0;
    virtual engine::Component* AddCanvas(engine::GameObject& object) = 0;
    virtual void SetCanvasSorting(engine::Component& canvas, bool overrideSorting, int sortingOrder) = 0;
};
