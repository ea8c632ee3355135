/*
 * Runs a gas cloud that hands a buff to monsters within its radius. InitData stores the settings,
 * starts the effect and sound, and schedules the end of the controller after the longest particle
 * duration. Until then Update calls Tick at intervals of a little over a second, and each Tick
 * gives the buff to at most one monster.
 */
#include "battle/N2Controller.h"

#include <algorithm>

#include "battle/BattleRoomManager.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

bool SoundOn() {
    return SoundController::IsSoundOn();
}

BuffManager* BuffsOf(TargetObject& t) {
    return t.gameObject ? t.gameObject->GetComponentInChildren<BuffManager>() : nullptr;
}

// Whether the monster already carries a buff of the kind `buffId` gives.
bool Carries(BuffManager& buffs, int buffId) {
    auto design = BattleRoomManager::Instance().Design();
    // Without design data, or for an unknown buff id, the answer is no, so Tick still treats the
    // monster as a candidate.
    if (!design) return false;
    const auto& rows = design->root().skillbuffdatas();
    auto it = rows.find(buffId);
    return it != rows.end() && buffs.HasBuffID(it->second.bufftype());
}

}  // namespace

void N2Controller::InitData(TargetManager* targetMgr, float radius, int buffId, int round) {
    mAttackRadius = radius;
    mTrigerBuffID = buffId;
    mTargetMgr = targetMgr;
    mRound = round;
    if (gasSound && SoundOn()) gasSound->Play();
    // If the effect cannot be loaded this stays 0, and the controller is removed with no delay.
    float longest = 0;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(effectBlueprint)) {
        cloud = engine::Instantiate(bp, transform().position(), engine::Quaternion::identity());
        for (auto* ps : cloud->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->Play();
            longest = std::max(longest, ps->main().duration);
        }
    }
    // The controller may be destroyed before the delay ends, so the callback checks a Ref before
    // touching it.
    engine::Ref<N2Controller> self(this);
    tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->mUpdate = false;
            if (self->gasSound && SoundOn()) self->gasSound->Stop();
            engine::Destroy(&self->gameObject());
        },
        longest);
    mUpdate = true;
    // Starting the clock here puts the first Tick more than a second after the set-up.
    mLastUpdate = engine::Time::realtimeSinceStartup();
}

void N2Controller::Update() {
    if (!mUpdate) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - mLastUpdate <= 1) return;
    // Set to the present time and not moved on by 1, so a stall of 3 seconds gives one Tick, not
    // three.
    mLastUpdate = now;
    Tick();
}

void N2Controller::Tick() {
    if (mTargetMgr)
        for (TargetObject* m : mTargetMgr->GetRemainEnemyList(mRound)) {
            BuffManager* buffs = m ? BuffsOf(*m) : nullptr;
            // Skipping those that already carry the buff lets it spread. The first match in list
            // order is taken, not the nearest, and a monster exactly at the radius is out of
            // reach.
            if (!buffs || Carries(*buffs, mTrigerBuffID) || !m->gameObject) continue;
            if (engine::Vector3::Distance(m->gameObject->transform().position(), transform().position()) <
                mAttackRadius) {
                mTarget = m;
                break;
            }
        }
    // With none in reach the cloud keeps to the monster it found last.
    if (mTarget && mTarget->IsActivated())
        if (BuffManager* buffs = BuffsOf(*mTarget)) buffs->AddBuff(mTrigerBuffID, 0);
}

ENGINE_COMPONENT_TYPES(N2Controller) {
    using engine::ComponentTypes;
    ComponentTypes::Define<N2Controller>("N2Controller")
        .Base<engine::Component>()
        .Field("effectBlueprint", &N2Controller::effectBlueprint)
        .Field("gasSound", &N2Controller::gasSound);
}
