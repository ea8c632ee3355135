#pragma once

#include "engine/Component.h"

// The falling parachute of the air drop (for the layout to bind).
class AirDrop : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parachute, box;
    void Awake() override;
    void Reset();
    void TrunOnParachute();
    void TurnOffParachute() {}
};
