/*
 * Groups the particle systems, light, audio source and scorch mark of one explosion, and runs the
 * fade of the light as a routine beside the per-frame Update.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Light.h"

// An explosion with a fading light.
class Explosion : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
        SparkParticles;
    engine::Ref<engine::Light> ExplodeLight;
    engine::Ref<engine::AudioSource> ExplodeAudio;
    engine::Ref<engine::GameObject> ScorchMark;
    // By default the fade runs from 30 down to 0.
    float fadeStart = 30, fadeEnd = 0, fadeTime = 1, t = 0;
    int pauseTime = 0;

    void Update() override;

  private:
    engine::Routine Fade();
    // The returned pointers are raw and own nothing; the Ref fields hold the systems.
    std::vector<engine::ParticleSystem*> Systems() const;
};
