// The scene helpers' view of the engine's user interface.
#pragma once

#include "frame/scene/IUiBridge.h"

// Answers the scene helpers' interface queries from the engine's own UI, and is the bridge in use
// while the scene hooks name no other. It declares no state of its own.
class EngineUiBridge : public IUiBridge {
  public:
    std::vector<engine::GameObject*> RaycastAtPointer() override;
    bool CanvasRaycastHits(engine::Component& canvas, engine::Vector2 screenPosition) override;
    engine::Camera* CanvasCamera(engine::Component& canvas) override;
    bool ScreenPointToLocalPointInRectangle(engine::Component& canvas, engine::Vector2 screenPoint,
                                            engine::Vector2& localPoint) override;
    // An empty optional leaves that dimension out: width 200 with no height asks for a change of
    // width alone.
    bool SetRectSize(engine::GameObject& object, std::optional<float> width,
                     std::optional<float> height) override;
    engine::Component* GetCanvas(engine::GameObject& object) override;
    engine::Component* AddCanvas(engine::GameObject& object) override;
    void SetCanvasSorting(engine::Component& canvas, bool overrideSorting, int sortingOrder) override;
};
