#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/AnimationEvent.h"

// The animation events of a zombie model, turned into the broadcasts its skills and animation hear.
class ZombieAniEvent : public engine::Component, public engine::AnimationEventReceiver {
  public:
    std::string mAttackAudio;
    void Awake() override;
    void OnLauchAttackSkill();
    void ZombieEmitBullet();
    void PlayAttackSound();
};
