/*
 * Plays the visual effects and sounds of a monster's current skill and clears them away again. An
 * effect name is looked up in the skill data, paired by index with a body part and a duration,
 * then instantiated under that part with a delayed call that destroys it. Instances, calls and
 * sound names are remembered in three lists, so that DestroyAll can end whatever is still running
 * when the skill is cut short.
 */
#include "battle/SkillEffects.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/SkillController.h"
#include "engine/ComponentTypes.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetObject.h"

// Returns the component on the skill controller's object and adds it on first use, so later calls
// share the same lists.
SkillEffects& SkillEffects::Of(SkillController& skills) {
    if (auto* fx = skills.GetComponent<SkillEffects>()) return *fx;
    return *skills.gameObject().AddComponent<SkillEffects>();
}

std::vector<engine::Transform*> SkillEffects::AttachList(const SkillController& skills) {
    std::vector<engine::Transform*> out;
    const TargetObject* monster = skills.mMonster;
    if (!skills.mCurSkill || !monster || !monster->gameObject ||
        skills.mCurSkill->skillData.bullets_size() == 0)
        return out;
    // One entry per attach name, in data order, keeps the indexes in step with skilleffect and
    // effectduring.
    for (const std::string& name : skills.mCurSkill->skillData.effectattach())
        out.push_back(HostUtils::FindChild(&monster->gameObject->transform(), name));
    return out;
}

void SkillEffects::PlaySkillEffect(const SkillController& skills, const std::string& name) {
    if (!skills.mCurSkill) return;
    const auto& data = skills.mCurSkill->skillData;
    const auto attach = AttachList(skills);
    // The shorter list sets the limit: with three effects and two attach names, the third effect
    // is not reached. A missing duration counts as 0.
    for (int i = 0; i < data.skilleffect_size() && i < static_cast<int>(attach.size()); ++i) {
        if (data.skilleffect(i) != name) continue;
        const float seconds = i < data.effectduring_size() ? data.effectduring(i) : 0;
        PlayAttackEffect(name, attach[static_cast<std::size_t>(i)], seconds);
        return;
    }
}

void SkillEffects::PlayAttackEffect(const std::string& name, engine::Transform* attach, float seconds) {
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + name);
    // An effect needs the part of the monster it plays on.
    if (!bp || !attach) return;
    engine::GameObject* fx = engine::Instantiate(bp, attach);
    fx->transform().setLocalPosition({0, 0, 0});
    fx->transform().setLocalScale({1, 1, 1});
    fx->transform().setLocalRotation(engine::Quaternion::identity());
    mEffects.emplace_back(fx);
    // The longest time wins: 2 seconds from the data and particle systems of 1.5 and 3 seconds
    // give a life of 3 seconds.
    float longest = seconds;
    for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Play();
        longest = std::max(longest, ps->main().duration);
    }
    engine::Ref<engine::GameObject> made(fx);
    // Pushed in step with mEffects, because DestroyAll matches a call to its instance by index.
    mCalls.push_back(tarnix::Game::DelayedCall(
        [made] {
            if (made) engine::Destroy(made.get());
        },
        longest));
}

void SkillEffects::PlaySkillSound(const SkillController& skills, const std::string& name) {
    if (!skills.mCurSkill || !SoundController::IsSoundOn()) return;
    const auto& play = BattleHooks::Get().playSound;
    for (const std::string& sound : skills.mCurSkill->skillData.skillsound()) {
        if (sound != name) continue;
        if (play) play(name);
        // Noted even without a play hook. With the sound switch off nothing gets this far, so
        // there is nothing to stop later.
        mSounds.push_back(name);
    }
}

void SkillEffects::DestroyAll() {
    for (std::size_t k = mEffects.size(); k-- > 0;) {
        // The timer is cancelled before its instance goes, so it cannot fire for an effect that
        // was cleared here.
        if (k < mCalls.size()) tarnix::Game::CancelCall(mCalls[k]);
        if (mEffects[k]) engine::Destroy(mEffects[k].get());
    }
    mEffects.clear();
    mCalls.clear();
    const auto& stop = BattleHooks::Get().stopSound;
    for (const std::string& s : mSounds)
        if (stop) stop(s);
    mSounds.clear();
}

ENGINE_COMPONENT_TYPES(SkillEffects) {
    engine::ComponentTypes::Define<SkillEffects>("SkillEffects").Base<engine::Component>();
}
