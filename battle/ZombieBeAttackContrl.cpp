/*
 * Runs a zombie's reactions to being shot, its idle yells and its death. Update drives a timer
 * that sets off random yells while the target lives. A hit goes through the shared MonsterHits
 * steps and adds to a counter for each body part, and an arm or leg that reaches its limit is
 * knocked loose and hidden. Death stops the monster, counts the kill, announces it, then plays the
 * effects and silences the zombie's own sounds. Start must fill the counters before hits can
 * count.
 */
#include "battle/ZombieBeAttackContrl.h"

#include "battle/ColliderInfo.h"
#include "battle/IFightTexts.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/PracticeShootView.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "shooting/ShootData.h"
#include "targets/TargetObject.h"

using tarnix::data::MonsterType;
using Tag = ZombieBeAttackContrl::ColliderTag;

namespace {

bool ZombieOrMonster(MonsterType t) {
    using namespace tarnix::data;
    return t == Enemy || t == Boss || t == Zombie || t == ZombieBoss;
}

}  // namespace

int ZombieBeAttackContrl::legAttackLimit() const {
    // Without a target the limit is 1, the same as for a zombie that is no boss.
    return targetObj && targetObj->monsterType == tarnix::data::ZombieBoss ? 4 : 1;
}

int ZombieBeAttackContrl::armAttackLimit() const {
    return legAttackLimit();
}

void ZombieBeAttackContrl::Start() {
    // Relies on the enum keeping Head first and LegRight last; a tag outside that range gets no
    // counter, so its hits are never counted.
    for (int t = static_cast<int>(Tag::Head); t <= static_cast<int>(Tag::LegRight); ++t)
        beAttackedCount[static_cast<Tag>(t)] = 0;
    // Each zombie starts its yell clock somewhere else, so that they do not yell together.
    timer = GameRandom::Get().Range(0.0f, timeLimit + 3);
}

void ZombieBeAttackContrl::OnDestroy() {
    beAttackedCount.clear();
}

void ZombieBeAttackContrl::Update() {
    timer += engine::Time::deltaTime();
    if (timer < timeLimit) return;
    Yell();
    timer = 0;
}

void ZombieBeAttackContrl::Yell() {
    if (mAudioClips.empty() || !targetObj || targetObj->IsDead) return;
    // Kept in a member because death stops the yell by this name. With three clips the call is
    // Range(0, 3), so the upper bound has to be exclusive.
    zombieYell = mAudioClips[static_cast<std::size_t>(
        GameRandom::Get().Range(0, static_cast<int>(mAudioClips.size())))];
    PlayByRule(zombieYell);
}

void ZombieBeAttackContrl::PlayByRule(const std::string& name) {
    if (name.empty() || !MonsterHits::SoundOn()) return;
    auto* sounds = Zt::Sound::SoundManager::Instance();
    // A sound still playing is left to finish, so rapid hits do not stack copies of it.
    if (sounds->IsPlaying(name, Zt::Sound::SoundManager::AUDIO_FX_MUSK)) return;
    MonsterHits::PlaySound(name);
}

float ZombieBeAttackContrl::hit(ShootResult* result, ShootData* data, int life) {
    if (!result) return 0;
    if (!targetObj) return 0;
    TargetObject& t = *targetObj;
    // Without a design row the pause, sound and count are skipped, but the refresh below still
    // runs.
    if (const auto* row = MonsterHits::RowOrLog(t, "hit")) {
        MonsterHits::PauseOnHit(t, *row);
        PlayByRule(attackedSound);
        CountHit(*result);
    }
    MonsterHits::RefreshHit(t, result, data, life, ZombieOrMonster);
    return 0;
}

void ZombieBeAttackContrl::CountHit(ShootResult& result) {
    engine::Collider* collider = result.hitCollider.get();
    auto* info = collider ? collider->gameObject().GetComponent<ColliderInfo>() : nullptr;
    if (!info) return;
    const Tag tag = info->mCollider;
    auto it = beAttackedCount.find(tag);
    if (it != beAttackedCount.end()) ++it->second;
    int limit = 0;
    if (tag == Tag::LegLeft || tag == Tag::LegRight)
        limit = legAttackLimit();
    else if (tag == Tag::ArmLeft || tag == Tag::ArmRight)
        limit = armAttackLimit();
    else
        return;
    // A ZombieBoss leg only counts hits one to three and comes off on the fourth; other zombies
    // lose it on the first.
    if (it == beAttackedCount.end() || it->second < limit) return;
    PlayByRule(explodeSound);
    engine::GameObject& part = collider->gameObject();
    if (auto* body = part.GetComponent<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->setIsKinematic(false);
        body->AddForce(engine::Vector3{0, 0, kKnockOffForce}, engine::ForceMode::Force);
    }
    // The part may be destroyed before the delayed call runs; the Ref then tests false, where a
    // captured pointer would dangle.
    engine::Ref<engine::GameObject> ref(&part);
    tarnix::Game::DelayedCall(
        [ref] {
            if (ref) ref->SetActive(false);
        },
        1);
}

float ZombieBeAttackContrl::death(ShootResult* result, ShootData* data) {
    // Every path returns the same delay, so the caller's timing does not depend on how far the
    // death got.
    if (!MonsterHits::IsBattleMonster(targetObj)) return kDeathDelay;
    TargetObject& t = *targetObj;
    MonsterHits::StopOnDeath(t);
    const auto* row = MonsterHits::RowOrLog(t, "death");
    if (!row) return kDeathDelay;
    MonsterHits::CountKill();
    PracticeShootView* view = BattleMatch::View();
    if (view && result && result->hitScore == 1) view->OnHeadShot();
    if (view)
        if (auto* texts = view->gameObject().GetComponentInChildren<IFightTexts>(true))
            texts->CreatFloatText(result, data, &t);
    if (auto* anim = t.gameObject->GetComponent<MonsterAnimController>()) anim->PlayDeath();
    // Sent after CountKill, so listeners that check for the match's end find this kill already
    // counted.
    engine::Messenger::Broadcast("CHECK_MATCHEND");

    MonsterHits::PlayDeathFx(deathFx.get(), row->deadactiondelay());
    if (!splashSounds.empty() && MonsterHits::SoundOn())
        MonsterHits::PlaySound(splashSounds[static_cast<std::size_t>(
            GameRandom::Get().Range(0, static_cast<int>(splashSounds.size())))]);
    // With its colliders off, the dying body no longer stops shots.
    if (auto* ctrl = t.targetCtrl())
        for (auto& e : ctrl->entities)
            if (e.collider) e.collider->setEnabled(false);
    auto* sounds = Zt::Sound::SoundManager::Instance();
    for (const std::string* s : {&explodeSound, &attackedSound, &zombieYell})
        if (!s->empty()) sounds->Stop(*s, Zt::Sound::SoundManager::AUDIO_FX_MUSK);
    return kDeathDelay;
}

ENGINE_COMPONENT_TYPES(ZombieBeAttackContrl) {
    engine::ComponentTypes::Define<ZombieBeAttackContrl>("ZombieBeAttackContrl")
        .Base<AnimationPlayer>()
        .Field("splashSounds", &ZombieBeAttackContrl::splashSounds)
        .Field("explodeSound", &ZombieBeAttackContrl::explodeSound)
        .Field("attackedSound", &ZombieBeAttackContrl::attackedSound)
        .Field("mAudioClips", &ZombieBeAttackContrl::mAudioClips)
        .Field("deathFx", &ZombieBeAttackContrl::deathFx)
        .Field("timeLimit", &ZombieBeAttackContrl::timeLimit);
}
