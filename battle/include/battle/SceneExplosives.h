// Two explosive scene pieces that work from the scene they are placed in: the gas tank that the three fire
// buttons blow up, pause and reset, and the object that breaks into falling pieces when it hits something
// fast enough.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/physics/Collision.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class ParticleSystem;
class Transform;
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

class Fracture : public engine::Component, public engine::CollisionReceiver {
  public:
    engine::Transform* parts = nullptr;
    engine::Transform* breakable = nullptr;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
