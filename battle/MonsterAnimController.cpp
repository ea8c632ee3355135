/*
 * Drives a monster's animator and what goes with it: the move effect, sounds and the skill events
 * fired from its clips. The Play methods record the current kind of animation in mCurType and
 * start a state by name. Clip events arrive through the handlers added in Awake and are passed on
 * to the SkillController, mostly by way of SkillEffects. PauseAction and ResumeAction freeze and
 * release the animator through its speed.
 */
#include "battle/MonsterAnimController.h"

#include <fmt/format.h>

#include "battle/BattleHooks.h"
#include "battle/MonsterHits.h"
#include "battle/SkillController.h"
#include "battle/SkillEffects.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

void MonsterAnimController::Awake() {
    if (!mAnimator) mAnimator = GetComponentInChildren<engine::Animator>();
    if (!skills) skills = GetComponent<SkillController>();
    mCurType = MonsterAnimType::Idle;
    AddEventHandler("SkillEffectEvt",
                    [this](const engine::AnimationEvent& e) { SkillEffectEvt(e.stringParameter); });
    AddEventHandler("SkillSoundEvt",
                    [this](const engine::AnimationEvent& e) { SkillSoundEvt(e.stringParameter); });
    AddEventHandler("SkillAttackEvt", [this] { SkillAttackEvt(); });
    engine::Messenger::MarkAsPermanent("ZOMBIE_Emit_Bullet");
    // The message names no monster, so one send makes each listening controller fire, provided its
    // monster is alive and it has skills.
    emitSignal_ = engine::Messenger::Listen("ZOMBIE_Emit_Bullet", [this] { SkillAttackEvt(); });
}

void MonsterAnimController::OnDestroy() {
    // The listener captures this, so the handle is cleared before the component is gone.
    emitSignal_ = {};
}

bool MonsterAnimController::Alive() const {
    return Monster && !Monster->IsDead;
}

void MonsterAnimController::Play(const std::string& name, bool /*replay*/) {
    // Playing a state always starts it over; `replay` only says the caller wants that.
    if (mAnimator && !name.empty()) mAnimator->Play(name, 0, 0);
}

void MonsterAnimController::PlayIdle() {
    mCurType = MonsterAnimType::Idle;
    Play(Anim_name_idle, false);
}

// Returns true only if the walk state was started. On false mCurType is Move all the same, so the
// caller has to move the monster without relying on a walk clip.
bool MonsterAnimController::PlayMove() {
    // Read before mCurType is overwritten, so that repeated calls during one walk do not log it
    // again.
    const bool wasWalking = mCurType == MonsterAnimType::Move;
    mCurType = MonsterAnimType::Move;
    if (!mAnimator || !MHasWalkAnim()) return false;
    if (!wasWalking && line && Monster) line(fmt::format("monster {} walks", MonsterHits::Name(*Monster)));
    const bool zombie = Monster && (Monster->monsterType == tarnix::data::Zombie ||
                                    Monster->monsterType == tarnix::data::ZombieBoss);
    // Monsters of one kind walk out of step; zombies all start their shuffle at the beginning.
    mAnimator->Play(Anim_name_walk, 0, zombie ? 0.0f : GameRandom::Get().Range(0.0f, 0.5f));
    return true;
}

// Scans the clips afresh on each call, so a replaced animator controller is noticed. The clip name
// must equal Anim_name_walk exactly.
bool MonsterAnimController::MHasWalkAnim() {
    if (!mAnimator) mAnimator = GetComponentInChildren<engine::Animator>();
    mHasWalkAnim = false;
    if (mAnimator && mAnimator->runtimeAnimatorController())
        for (auto* clip : mAnimator->runtimeAnimatorController()->animationClips())
            if (clip && clip->name() == Anim_name_walk) mHasWalkAnim = true;
    return mHasWalkAnim;
}

void MonsterAnimController::PlayDeath() {
    mCurType = MonsterAnimType::Death;
    Play(Anim_name_death, false);
    // PauseAction may have left the speed at 0, and ResumeAction skips dead monsters. Without this
    // line a monster killed while frozen would never play its death.
    if (mAnimator) mAnimator->setSpeed(1);
}

void MonsterAnimController::PlayAttack(const std::string& state) {
    if (!mAnimator || state.empty()) return;
    mCurType = MonsterAnimType::Attack;
    Play(state, true);
    if (line && Monster) {
        const std::string at = where ? where(*Monster) : std::string();
        line(fmt::format("monster {} uses {}{}{}", MonsterHits::Name(*Monster), state,
                         at.empty() ? "" : " at ", at));
    }
}

void MonsterAnimController::StopMove() {
    // PlayMoveEffect keeps the loaded blueprint whatever name it is given next, so it must be
    // dropped here before a different effect can be loaded.
    mEffectBlueprint = nullptr;
    if (mMoveEffect) engine::Destroy(mMoveEffect.get());
    mMoveEffect = nullptr;
    const auto& stop = BattleHooks::Get().stopSound;
    if (!mMoveSoundName.empty() && stop) stop(mMoveSoundName);
    mMoveSoundName.clear();
}

void MonsterAnimController::PauseAction() {
    if (!mAnimator) return;
    // A second freeze must not record the frozen speed as the one to return to.
    if (mAnimator->speed() > 0) mPreSpeed = mAnimator->speed();
    mAnimator->setSpeed(0);
}

void MonsterAnimController::ResumeAction() {
    // After a freeze at speed 1.5, even one frozen twice, playback returns to 1.5.
    if (mAnimator && Alive()) mAnimator->setSpeed(mPreSpeed);
}

void MonsterAnimController::PlayMoveEffect(const std::string& effect, engine::Transform* attach) {
    if (effect.empty() || !attach) return;
    if (!mEffectBlueprint)
        mEffectBlueprint = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + effect);
    // One move effect lives at a time; further calls do nothing until StopMove clears it.
    if (!mEffectBlueprint || mMoveEffect) return;
    engine::GameObject* fx = engine::Instantiate(mEffectBlueprint, attach);
    // Resetting the local transform after attaching puts the effect right on the attach point,
    // whatever offset its blueprint has.
    fx->transform().setLocalPosition({0, 0, 0});
    fx->transform().setLocalScale({1, 1, 1});
    fx->transform().setLocalRotation(engine::Quaternion::identity());
    mMoveEffect = fx;
}

void MonsterAnimController::PlayAnimSound(const std::string& sound) {
    if (sound.empty() || !SoundController::IsSoundOn()) return;
    const BattleHooks& hooks = BattleHooks::Get();
    // A sound that is already playing is neither restarted nor recorded, so this call does not
    // make StopMove responsible for it.
    if (hooks.isSoundPlaying && hooks.isSoundPlaying(sound)) return;
    mMoveSoundName = sound;
    if (hooks.playSound) hooks.playSound(sound);
}

void MonsterAnimController::SkillEffectEvt(const std::string& effect) {
    // Alive also proves that Monster is set, which the log line relies on.
    if (!Alive() || !skills || effect.empty()) return;
    if (line) line(fmt::format("monster {} skill effect {}", MonsterHits::Name(*Monster), effect));
    SkillEffects::Of(*skills).PlaySkillEffect(*skills, effect);
}

void MonsterAnimController::SkillSoundEvt(const std::string& sound) {
    if (!Alive() || sound.empty()) return;
    if (line) line(fmt::format("monster {} skill sound {}", MonsterHits::Name(*Monster), sound));
    // Without skills the sound goes through PlayAnimSound, which records its name, so StopMove
    // will stop it too.
    if (skills)
        SkillEffects::Of(*skills).PlaySkillSound(*skills, sound);
    else
        PlayAnimSound(sound);
}

void MonsterAnimController::SkillAttackEvt() {
    if (Alive() && skills) skills->EmitBullet();
}

ENGINE_COMPONENT_TYPES(MonsterAnimController) {
    engine::ComponentTypes::Define<MonsterAnimController>("MonsterAnimController").Base<engine::Component>();
}
