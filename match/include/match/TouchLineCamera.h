#pragma once

#include "config/records/ProVec2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class LineRenderer;
}

// Draws the replayed finger track as a line on a camera of its own, over the match.
class TouchLineCamera : public engine::Component {
  public:
    static constexpr float kDistance = 15.0f;  // how far before this camera the line lies
    void Awake() override;
    void OnDestroy() override;
    // A screen point; the zero point is no touch and is skipped.
    void addPoint(Zt::Protobuf::ProVec2 p);
    // The next point starts a new line, a second from now.
    void ClearLine();
    bool NeedNewLine = true;
    engine::LineRenderer* line() const;
    int points() const { return i; }

  private:
    engine::Ref<engine::GameObject> line_;
    int i = 0;
};
