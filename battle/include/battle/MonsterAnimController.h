// The layer between a monster's logic and its animation state machine: idle, walk, attack and death by
// state name, the freeze of a hit, the walk effect and sound, and the skill clips' events passed on to the
// monster's skills.
#pragma once

#include <functional>
#include <string>

#include "battle/EnemyController.h"
#include "battle/IMonsterAnim.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"

class TargetObject;
class SkillController;
namespace engine {
class Animator;
class Blueprint;
class GameObject;
class Transform;
}  // namespace engine

class MonsterAnimController : public engine::Component,
                              public engine::AnimationEventReceiver,
                              public IMonsterAnim {
  public:
    enum class MonsterAnimType { Idle = 0, Move = 1, Attack = 2, Death = 3 };
    static constexpr const char* Anim_name_idle = "Idle";
    static constexpr const char* Anim_name_walk = "Walk";
    static constexpr const char* Anim_name_death = "Death";

    engine::Animator* mAnimator = nullptr;
    MonsterAnimType mCurType = MonsterAnimType::Idle;
    TargetObject* Monster = nullptr;
    SkillController* skills = nullptr;
    bool mHasWalkAnim = false;
    engine::Ref<engine::GameObject> mMoveEffect;
    const engine::Blueprint* mEffectBlueprint = nullptr;
    std::string mMoveSoundName;
    float mPreSpeed = 1;
    // Tells the walks and attacks started, with where the monster stands; may stay empty.
    std::function<void(const std::string&)> line;
    std::function<std::string(const TargetObject&)> where;

    void Awake() override;
    void OnDestroy() override;

    void Play(const std::string& name, bool replay);
    void PlayIdle();
    bool PlayMove() override;
    bool MHasWalkAnim();
    void PlayDeath();
    void PlayAttack(const std::string& state) override;
    bool Walking() const override { return mCurType == MonsterAnimType::Move; }
    void StopMove() override;
    void PauseAction() override;
    void ResumeAction() override;
    void PlayMoveEffect(const std::string& effect, engine::Transform* attach) override;
    void PlayAnimSound(const std::string& sound) override;
    void SkillEffectEvt(const std::string& effect);
    void SkillSoundEvt(const std::string& sound);
    void SkillAttackEvt();

  private:
    bool Alive() const;
    engine::Connection emitSignal_;
};
