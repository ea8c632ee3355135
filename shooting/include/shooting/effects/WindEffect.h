#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"

// Blows the live particles of the systems below it with the round's wind: each takes the shown wind's
// sideways strength, doubled, as its sideways speed, one system every third frame, once.
class WindEffect : public engine::Component {
  public:
    static constexpr float REV_WIND_FORCE = 2.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> windParticles;

    void Awake() override;
    void Start() override;

  private:
    engine::Routine coEffectOnWind();
};
