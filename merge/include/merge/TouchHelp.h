#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Spins a weapon model by a sideways drag; the spin runs on after release and settles to an idle turn.
class TouchHelp : public engine::Component {
  public:
    float maxSpeed = 130;
    float tempSpeed = 8;
    int autoroatationSpeed = 8;
    float touchDiversion = 0;
    bool canRotate = true;
    bool autoRotate = false;
    // The pointer's position at the last Rigid call.
    engine::Vector3 lastPosition;
    // One physics step: the touch's horizontal delta (0 and `stationary` for a held finger), whether a touch
    // is down; gives the degrees turned about the up axis.
    float Step(bool touching, float deltaX, bool stationary, float dt);
    void FixedUpdate() override;
    // The model comes in turning at its idle speed.
    void OnEnable() override { tempSpeed = static_cast<float>(autoroatationSpeed); }
    // The same rules driven by the mouse, its button held as the touch, for a frame of its own.
    void Rigid();
};
