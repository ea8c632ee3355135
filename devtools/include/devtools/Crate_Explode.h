// The wooden-crate explosion demo, driven by the desktop buttons "Fire1" (explode), "Fire2" (freeze) and
// "Fire3" (reset).
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Light.h"

class Crate_Explode : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Crate, CrateExplode, ScorchMark;
    engine::Ref<engine::ParticleSystem> ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
        SparkParticles;
    engine::Ref<engine::Light> ExplodeLight;
    engine::Ref<engine::AudioSource> ExplodeAudio;
    // Indices start at 0 but the names at 01, so WoodPieces[0] stands for WoodPiece_01 and
    // WoodPieces[39] for WoodPiece_40.
    std::array<engine::Ref<engine::GameObject>, 40> WoodPieces;  // WoodPiece_01 .. WoodPiece_40
    float fadeStart = 30, fadeEnd = 0, fadeTime = 1;
    float t = 0;
    // Both values are exact as floats, so comparing them with == is reliable.
    float pauseTime = 0;  // 0 running, 1 frozen

    void Update() override;
    int flashRoutines() const { return flashes_; }

  private:
    engine::Routine FadeLight();
    // Takes a plain function pointer, so a lambda passed here can't capture; it has to work from
    // the particle system it receives.
    void ForEachParticles(void (*fn)(engine::ParticleSystem&));
    int flashes_ = 0;
};
