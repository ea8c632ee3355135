/*
 * Plays a buff's sound and particle effect on the monster that carries it and takes both away
 * again. OnStart has to settle durtion before it calls PlayEffect, because the delayed call that
 * destroys the effect waits that long. IsAlive goes by the row's during alone, so a longer effect
 * does not lengthen the buff.
 */
#include "battle/BaseBuff.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleHooks.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetObject.h"

BaseBuff::BaseBuff(int serial, const tarnix::data::SkillBuffData& row, TargetObject* carrier)
    : BuffSrl(serial), mTimeStart(engine::Time::time()), BuffData(row), mMonster(carrier) {}

bool BaseBuff::IsAlive() const {
    return engine::Time::time() - mTimeStart < BuffData.during();
}

void BaseBuff::OnStart() {
    // A filled mSound is the mark by which OnStop and OnDestroy know that there is a sound to
    // stop.
    if (mMonster && !BuffData.soundname().empty() && SoundController::IsSoundOn()) {
        mSound = BuffData.soundname();
        if (const auto& play = BattleHooks::Get().playSound) play(mSound);
    }
    if (BuffData.during() > 0) durtion = BuffData.during();
    // A positive hit count replaces the plain duration: 5 hits at an interval of 0.5 give 2.5.
    if (BuffData.damagecount() > 0)
        durtion = BuffData.damageinterval() * static_cast<float>(BuffData.damagecount());
    PlayEffect(BuffData.effectname(), BuffData.effectattach());
}

void BaseBuff::PlayEffect(const std::string& name, const std::string& attach) {
    if (!mMonster || name.empty() || !mMonster->gameObject) return;
    engine::Transform* at = nullptr;
    if (!attach.empty()) {
        engine::Transform& model = mMonster->gameObject->transform();
        at = model.name() == attach ? &model : model.Find(attach);
    }
    auto* blueprint = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + name);
    if (!blueprint) return;
    mEffect = engine::Instantiate(blueprint, at, false);
    if (!mEffect) return;
    mEffect->transform().setLocalPosition({});
    mEffect->transform().setLocalScale({1, 1, 1});
    mEffect->transform().setLocalRotation(engine::Quaternion::identity());
    // The effect lives at least as long as its longest particle system plays.
    for (auto* ps : mEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Play();
        durtion = std::max(durtion, ps->main().duration);
    }
    // The lambda holds the effect's pointer instead of this, so it does not touch the buff when it
    // fires.
    engine::GameObject* effect = mEffect;
    mCall = tarnix::Game::DelayedCall([effect] { engine::Destroy(effect); }, durtion);
}

void BaseBuff::OnStop() {
    const auto& stop = BattleHooks::Get().stopSound;
    if (mMonster && !mSound.empty() && stop) stop(mSound);
}

void BaseBuff::OnDestroy() {
    const auto& stop = BattleHooks::Get().stopSound;
    if (!mSound.empty() && stop) stop(mSound);
    // Cancelled before the effect is destroyed, so that a pending call cannot fire later for an
    // object already gone.
    if (mCall) tarnix::Game::CancelCall(mCall);
    if (mEffect) engine::Destroy(mEffect);
    mEffect = nullptr;
}
