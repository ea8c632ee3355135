// Components of effect and scene blueprints: a wooden target breaking into pieces, an explosion with a fading
// light, animation-event relays for sounds and the scope, a sky switch, the wind on particles and two data
// holders.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Light.h"

class WoodBreakEffectController : public engine::Component {
  public:
    std::map<engine::Transform*, engine::Vector3> mOrigPositions;
    std::map<engine::Transform*, engine::Quaternion> mOrigRotations;
    // The pieces in child order.
    std::vector<engine::Ref<engine::Transform>> pieces;

    static void WoodBreakEffect(float defaultForce, float pos_x, float pos_y, float pos_z, float woodScale);
    void Awake() override;
    void Explode(float force);
};

class Explosion : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
        SparkParticles;
    engine::Ref<engine::Light> ExplodeLight;
    engine::Ref<engine::AudioSource> ExplodeAudio;
    engine::Ref<engine::GameObject> ScorchMark;
    float fadeStart = 30, fadeEnd = 0, fadeTime = 1, t = 0;
    int pauseTime = 0;

    void Update() override;

  private:
    engine::Routine Fade();
    std::vector<engine::ParticleSystem*> Systems() const;
};

class AnimatSoundEvent : public engine::Component {
  public:
    std::vector<engine::Ref<engine::AudioClip>> soundClips;
    void AnimSoundEvt(const std::string& soundName);
    void PlaySound(int sound);
    void PlayFillBulletSound();
    void PlayReloadCrossBow(const std::string& soundName);
};

class AnimatorEvent : public engine::Component {
  public:
    bool needReload = false;
    void OnOpenWeaponScope();
    void PlayReloadSound();
};

class FantasiticSkyBox : public engine::Component {
  public:
    void Start() override;
};

class FPSParticleSystemScaler : public engine::Component {
  public:
    float particlesScale = 1, oldScale = 0;
    void Start() override { oldScale = particlesScale; }
};

class MirrorReflection : public engine::Component {};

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
