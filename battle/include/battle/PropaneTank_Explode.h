// An explosive scene piece that works from the scene it is placed in: the gas tank that the three fire
// buttons blow up, pause and reset.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class ParticleSystem;
}  // namespace engine

class PropaneTank_Explode : public engine::Component {
  public:
    engine::GameObject* PropaneTank = nullptr;
    engine::GameObject* PropaneTankExplode = nullptr;
    engine::ParticleSystem *ExplodeVideoParticles = nullptr, *ExplodeVideoParticles_Ground = nullptr,
                           *SmokeParticles = nullptr, *SparkParticles = nullptr;
    engine::Light* ExplodeLight = nullptr;
    engine::AudioSource* ExplodeAudio = nullptr;
    engine::GameObject* ScorchMark = nullptr;
    float fadeStart = 15;
    float fadeEnd = 0;
    float fadeTime = 1;
    float t = 0;
    float pauseTime = 0;

    void Update() override;

  private:
    engine::Animation* Anim() const;
    engine::Routine FadeLight();
};
