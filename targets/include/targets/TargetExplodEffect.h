#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "targets/AnimationPlayer.h"
#include "targets/RagdollRig.h"

// The human figures that stand on a field as obstacles (the woman, with fruit on her head or in her hands):
// a force field flashes over a figure that survives a hit, a killed one falls as a ragdoll from the hit part
// and drops its fruit, a bull's eye makes it cheer, and between these it plays its base action.

class TargetExplodEffect : public AnimationPlayer {
  public:
    enum class ObstacleAnimType { Once = 0, Loop = 1, PingPong = 2 };
    enum class ObstacleAnimState { none = 0, idle = 1, miss = 2, congraute = 3 };

    std::string HitEffect, BreakEffect, DeadEffect;
    engine::Ref<engine::AudioSource> HitSound, DeathSound;
    std::vector<engine::Ref<engine::AudioSource>> HappySounds;
    engine::Ref<engine::Rigidbody> RootRigibody;
    engine::Ref<RagdollRig> RagdollMgr;
    std::vector<engine::Ref<engine::GameObject>> UnderShield;
    engine::Ref<engine::Material> MaterialShield;
    float SpeedOnOff = 0.01f;
    engine::Vector4 SpeedOffset{0, 0, 0, 0};
    float EffectZoffset = 0.5f;
    float ShieldShowTime = 0.3f;
    std::vector<engine::Ref<engine::Transform>> TargetMountGroup;
    bool IsReborn = false;
    engine::Ref<engine::Transform> head, feet, bodyUp, bodyDown, bodyLeft, bodyRight;
    engine::Ref<engine::Transform> BeePos;
    engine::Ref<engine::Animator> anim;

    // Force field.
    bool hitHumanField = false, activ = false, shieldColorUp = true;
    engine::Color shieldColor{0, 0, 0, 0};
    float shieldA = 0, showDeltaTime = 0;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mesh;
    int i = 0;
    engine::Vector4 offset{0, 0, 0, 0};

    // Animation.
    engine::Ref<engine::AnimatorOverrideController> overrideControl;
    ObstacleAnimType animType = ObstacleAnimType::Once;
    ObstacleAnimState state = ObstacleAnimState::idle;
    bool canMergeAnim = true, animInverse = false;
    float originAnimSpeed = 1;
    bool IsAnimMerge = false;
    float AnimMergeDuration = 0.3f, AnimMergeDeltaTime = 0;
    std::string preTriger;

    bool IsDead = false, IsAttackedByBee = false;

    bool StopAnimation() override { return false; }
    bool PauseAnimation() override { return PauseAnimation(0); }
    bool PauseAnimation(float factor) override;
    float hit(ShootResult* sr, ShootData* data, int life) override;
    float death(ShootResult* sr, ShootData* data) override;
    bool MissAction() override { return false; }
    bool CongratulateAction() override;
    bool IsAnimPause() const override;

    void SetTargetOverrideAnim(engine::AnimatorOverrideController* controller, ObstacleAnimType type);
    void BeeAction();
    engine::Animator* GetAnimator();
    void PlayHitEffect(const std::string& effect, engine::Vector3 point);
    // The get-up animation for how the figure lies.
    std::string GetUpState() const;

    void Start() override;
    void Update() override;
    // One frame of each part, for the frame loop and for tests.
    void ForceField(float dt);
    void AnimationStep(float dt);

  private:
    void CreateShield();
    void RemoveShield();
    void WriteColor();
    void SetTrigger(const std::string& trigger, bool remember);
};
