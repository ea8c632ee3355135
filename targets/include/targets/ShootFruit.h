#pragma once

#include "engine/Component.h"

// Breaks the fruit on its object on every frame the screen is held.
class ShootFruit : public engine::Component {
  public:
    void Update() override;
};
