#pragma once

#include "engine/Component.h"

// A data holder of effect blueprints.
class FPSParticleSystemScaler : public engine::Component {
  public:
    float particlesScale = 1, oldScale = 0;
    void Start() override { oldScale = particlesScale; }
};
