#pragma once

#include "engine/Component.h"

// Spins about y at 100 degrees a second.
class Rotate : public engine::Component {
  public:
    float angle_x = 0, angle_y = 0, angle_z = 0;
    void Start() override;
    void Update() override;
};
