// The human figures that stand on a field as obstacles (the woman, with fruit on her head or in her hands):
// a force field flashes over a figure that survives a hit, a killed one falls as a ragdoll from the hit part
// and drops its fruit, a bull's eye makes it cheer, and between these it plays its base action. Also the
// simpler player of props that fall apart under gravity, and the small ragdoll rig the figures rely on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "targets/AnimationPlayer.h"

// The body part a collider of a ragdoll stands for.
class RagdollPart : public engine::Component {
  public:
    int index = 0;
};

// The ragdoll of a figure: its parts, the three moments it reports, and the fall itself (every part's body
// let go under gravity, the hit parts pushed).
class RagdollRig : public engine::Component {
  public:
    std::vector<engine::Ref<RagdollPart>> bones;
    std::function<void()> onHit, onLastEvent, onGetUpStart;
    bool fullRagdoll = false, gettingUp = false;

    struct Fall {
        std::vector<int> parts;
        std::optional<engine::Vector3> hitForce, overallForce;
        bool ignoreInterval = false;
    };
    std::vector<Fall> falls;

    bool isFullRagdoll() const { return fullRagdoll; }
    bool isGettingUp() const { return gettingUp; }
    void StartRagdoll(std::vector<int> parts, std::optional<engine::Vector3> hitForce,
                      std::optional<engine::Vector3> overallForce, bool ignoreInterval);
    // The figure starts to get up (reported before it stands), then the ragdoll's last event.
    void GetUp();
};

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

// A prop that stops its animations and falls apart under gravity when hit or killed.
class ExplodSpreadEffect : public AnimationPlayer {
  public:
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    std::vector<engine::Ref<engine::Rigidbody>> ExtraBody;
    std::vector<engine::Ref<engine::Animation>> Anims;

    float hit(ShootResult*, ShootData*, int) override {
        FallDownEffect();
        return 10;
    }
    float death(ShootResult*, ShootData*) override {
        FallDownEffect();
        return 10;
    }
    void FallDownEffect();
};
