/*
 * Holds what a player brings into a match and the counts that change during it: weapon, clip,
 * arrows, health and item effects. CreateSimulate fills a player from the equipment ids, the game
 * data and the challenge, then SimulateEquip collects the item effects. The speed, wind and draw
 * getters turn those collected effects into factors on demand. Clip and arrow counts depend on
 * each other, so OnWeaponChanged has to see the capacity, the constraint and the shots already
 * made.
 */
#include "shooting/PlayerInfo.h"

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "data/LevelRows.h"
#include "data/WeaponRows.h"
#include "engine/Debug.h"
#include "shooting/ShootingHooks.h"

namespace {

// Gives null when no hook for item effects is set, and SimulateEquip then leaves the type's list
// empty.
std::shared_ptr<Zt::Protobuf::ProItemEffect> firstEffect(Enum_EffectType type) {
    const auto& source = ShootingHooks::Get().firstItemEffect;
    return source ? source(type) : nullptr;
}

}  // namespace

std::shared_ptr<PlayerInfo> PlayerInfo::CreateSimulate(int arm_id, int bow_id, int crosshair_id, int arrow_id,
                                                       int choosenFieldID, Hand hand, GameMode mode,
                                                       GameType /*paramsGameType*/,
                                                       const Zt::Protobuf::ProChallengeData& challenge,
                                                       GameType gameType) {
    auto data = tarnix::DataService::instance()->gamePredata();
    // Battle stages and range levels share their numbers: only a battle takes its stage's weapon 1000.
    bool unlimited = false;
    if (data && gameType == GameType::ActualCombat) {
        auto stage = data->stagedatas().find(choosenFieldID);
        unlimited = stage != data->stagedatas().end() &&
                    stage->second.stagetype() == tarnix::data::UnlimitedFirepower;
    }
    const auto& weaponInUse = ShootingHooks::Get().weaponInUse;
    int weaponId = unlimited ? 1000 : (weaponInUse ? weaponInUse() : 0);

    tarnix::data::Weapon record;
    record.set_id(weaponId);
    int clip = GetWeaponClip(weaponId);
    if (data) {
        auto it = data->mutable_weapons()->find(weaponId);
        if (it != data->mutable_weapons()->end()) {
            // Writes into the shared weapon table, so later readers of this weapon see the same
            // clip size as the player's record.
            it->second.set_clipcapcity(clip);
            record = it->second;
        }
    }
    // Repeated for the case where the game data or the weapon's row is absent and the record holds
    // nothing but its id.
    record.set_clipcapcity(clip);

    auto p = std::make_shared<PlayerInfo>();
    p->setWeapon(record);
    p->arm_id = arm_id;
    p->bow_id = bow_id;
    p->crosshair_id = crosshair_id;
    p->OnWeaponChanged();
    p->arrow_id = arrow_id;
    p->choosenFieldID = choosenFieldID;
    p->curHand = hand;
    p->mode = mode;
    p->curArrow = 0;
    p->curScore = 0;
    p->currClipCapcity = record.clipcapcity();
    // Set after both OnWeaponChanged calls, because that method writes bulletsInClip from the
    // counts it finds at that moment.
    p->bulletsInClip = record.clipcapcity();
    p->gameType = gameType;
    p->SimulateEquip();
    p->ConstraintType = challenge.ConstraintType;
    // A battle has no arrow limit whatever the challenge says. Otherwise the same ConstraintValue
    // is read as a number of arrows or as a time, depending on its type.
    if (gameType == GameType::ActualCombat) {
        p->initedArrowCnt = Unlimited;
        p->bulletsInClip = record.clipcapcity();
    } else if (challenge.ConstraintType == Enum_ConstraintType::Count) {
        p->initedArrowCnt = challenge.ConstraintValue;
    } else {
        p->initedSecord = challenge.ConstraintValue;
    }
    return p;
}

int PlayerInfo::GetWeaponClip(int weaponID) {
    auto data = tarnix::DataService::instance()->gamePredata();
    if (data) return tarnix::WeaponRows::BattleClip(*data, weaponID);
    engine::Debug::LogError("can not found this weapon data");
    return 10;
}

// Recomputes the bullets from the present capacity; it does not take the capacity from the new
// record.
void PlayerInfo::setWeapon(const tarnix::data::Weapon& w) {
    _weapon = w;
    OnWeaponChanged();
}

// Null both when nothing has been shot yet and when the last shot hit nothing.
std::shared_ptr<ShootResult> PlayerInfo::getFinalShoot() const {
    auto shot = curShoot();
    return shot ? shot->getFinalHitTarget() : nullptr;
}

void PlayerInfo::AddHpValue(int n) {
    // Zero and negative amounts are ignored, so this method cannot take health away.
    if (n < 1) return;
    curHp = std::clamp(curHp + n, 0, MaxHp);
}

int PlayerInfo::AddHpPercent(float rate) {
    // Rounds up: a rate of 10 with a MaxHp of 55 gives 5.5 and so 6. The return value is this
    // amount before AddHpValue caps the health.
    int n = static_cast<int>(std::ceil(rate * 0.01f * static_cast<float>(MaxHp)));
    AddHpValue(n);
    return n;
}

void PlayerInfo::OnWeaponChanged() {
    // A capacity below 1 means a weapon without a clip.
    if (currClipCapcity < 1) {
        bulletsInClip = Unlimited;
        return;
    }
    int remaining = ConstraintType == Enum_ConstraintType::Time ? Unlimited : initedArrowCnt - curArrow;
    // The clip never shows more than the arrows left: capacity 6 with 10 arrows and 7 shot gives
    // 3.
    bulletsInClip = std::min(currClipCapcity, remaining);
}

void PlayerInfo::AddBulletsClip(float percent) {
    // Rounds up and builds on the present capacity, so repeated calls compound: 25 percent of 10
    // adds 3, giving 13. The clip is then full.
    int add = static_cast<int>(std::ceil(static_cast<float>(currClipCapcity) * percent * 0.01f));
    currClipCapcity += add;
    bulletsInClip = currClipCapcity;
}

// Returns -1 when the type has no list and 0 when its list is empty. Zoom takes the strongest
// effect, other types add up: 2 and 3 give 3 for Zoom and 5 elsewhere.
int PlayerInfo::getItemEffectValue(Enum_EffectType type) const {
    auto it = applied.find(type);
    if (it == applied.end()) return -1;
    int value = 0;
    for (const auto& e : it->second)
        value = type == Enum_EffectType::Zoom ? std::max(value, e->Value) : value + e->Value;
    return value;
}

float PlayerInfo::DrawBowSpeed() const {
    // A type the item-effect table does not hold has an empty list here: it reads as "no entry" (speed 1)
    // rather than as a value of 0, which would stop the draw and divide the draw time by zero.
    auto it = applied.find(Enum_EffectType::AimingSpeed);
    if (it == applied.end() || it->second.empty()) return 1.0f;
    int v = getItemEffectValue(Enum_EffectType::AimingSpeed);
    // A value of 100 gives a speed of 1.6, and 62.5 would be the neutral point.
    return v == -1 ? 1.0f : static_cast<float>(v) * 0.016f;
}

float PlayerInfo::ArrowSpeed() const {
    // A Power total of 20 multiplies the base factor by 1.2.
    return ArrowSpeedFactor * (1.0f + static_cast<float>(getItemEffectValue(Enum_EffectType::Power)) * 0.01f);
}

float PlayerInfo::WindPowerRate() const {
    int v = getItemEffectValue(Enum_EffectType::ReduceWind);
    // A total of 30 leaves 0.7 of the wind; an empty list sums to 0 and leaves all of it.
    return v == -1 ? 0.0f : 1.0f - static_cast<float>(v) * 0.01f;
}

void PlayerInfo::SimulateEquip() {
    for (int t = static_cast<int>(Enum_EffectType::none); t <= static_cast<int>(Enum_EffectType::Max); ++t) {
        auto type = static_cast<Enum_EffectType>(t);
        // Creates the list even when no effect follows, so after this loop a lookup finds an entry
        // for each type in the range. Effects are appended, so a second call would count them
        // twice.
        auto& list = applied[type];
        if (auto e = firstEffect(type)) list.push_back(e);
    }
}
