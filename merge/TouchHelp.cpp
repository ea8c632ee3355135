/*
 * Turns a model about the vertical axis by dragging, with a spin that carries on after release.
 * Step holds the speed logic and returns the degrees for one call; FixedUpdate feeds it touches
 * and Rigid feeds it the mouse, and both share tempSpeed and touchDiversion.
 */
#include "merge/TouchHelp.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Input.h"
#include "engine/Transform.h"

// The model turntable.

float TouchHelp::Step(bool touching, float deltaX, bool stationary, float dt) {
    float turned = 0;
    // The constant turn is about the downward axis: against the up axis the spin below uses.
    if (autoRotate) turned -= 0.2f;
    if (!canRotate) return turned;
    // Changes the speed by 1 per call regardless of dt, so the call rate sets how fast it settles.
    auto toward = [this](float goal) { tempSpeed += tempSpeed < goal ? 1.0f : -1.0f; };
    if (touching) {
        if (stationary) {
            toward(0);
        } else if (deltaX > 0) {
            // Remembers the drag direction for the coasting after release.
            touchDiversion = -1;
            tempSpeed = tempSpeed < maxSpeed ? tempSpeed + 10 : maxSpeed;
        } else if (deltaX < 0) {
            touchDiversion = 1;
            tempSpeed = tempSpeed > -maxSpeed ? tempSpeed - 10 : -maxSpeed;
        } else {
            // A touch that moves without horizontal travel keeps tempSpeed but adds no spin in
            // this call.
            return turned;
        }
    } else if (touchDiversion == -1) {
        toward(static_cast<float>(autoroatationSpeed));
    } else if (touchDiversion == 1) {
        toward(-static_cast<float>(autoroatationSpeed));
    }
    // With tempSpeed 50 and dt 0.02 this adds -1 degree.
    return turned - tempSpeed * dt;
}

void TouchHelp::FixedUpdate() {
    bool touching = engine::Input::touchCount() > 0;
    float dx = 0;
    bool stationary = false;
    if (touching) {
        engine::Touch t = engine::Input::GetTouch(0);
        dx = t.deltaPosition.x;
        stationary = t.phase == engine::TouchPhase::Stationary;
    }
    float deg = Step(touching, dx, stationary, engine::Time::fixedDeltaTime());
    transform().Rotate(engine::Vector3{0, 1, 0}, deg);
}

void TouchHelp::Rigid() {
    const engine::Vector3 at = engine::Input::mousePosition();
    const bool held = engine::Input::GetMouseButton(0);
    const float dx = at.x - lastPosition.x;
    float deg = Step(held, dx, held && dx == 0, engine::Time::deltaTime());
    transform().Rotate(engine::Vector3{0, 1, 0}, deg);
    // Updated even while the button is up, so a new press measures one call's movement, not the
    // jump since the last drag.
    lastPosition = at;
}

ENGINE_COMPONENT_TYPES(TouchHelp) {
    engine::ComponentTypes::Define<TouchHelp>("TouchHelp")
        .Base<engine::Component>()
        .Field("canRotate", &TouchHelp::canRotate)
        .Field("autoRotate", &TouchHelp::autoRotate);
}
