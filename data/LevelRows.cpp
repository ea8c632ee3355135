#include "data/LevelRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"

namespace tarnix {

int LevelRows::StarCoins(const data::Level& level, MedalPhase phase) {
    switch (phase) {
        case MedalPhase::Copper:
            return level.coinsstar1();
        case MedalPhase::Silver:
            return level.coinsstar1() + level.coinsstar2();
        case MedalPhase::Gold:
            return AllStarCoins(level);
        default:
            return 0;
    }
}

int LevelRows::AllStarCoins(const data::Level& level) {
    return level.coinsstar1() + level.coinsstar2() + level.coinsstar3();
}

int LevelRows::RoundCount(const data::Level& level) {
    int rounds = 0;
    bool any = false;
    for (const auto& [key, value] : level.roundtargetids()) {
        rounds = any ? std::max(rounds, value) : value;
        any = true;
    }
    return rounds;
}

int WeaponRows::BattleClip(const data::GamePredata& root, int32_t weaponId) {
    auto it = root.weapons().find(weaponId);
    if (it == root.weapons().end()) {
        engine::Debug::LogError("can not found this weapon data");
        return 10;
    }
    return it->second.clip();
}

const data::WeaponProperties* WeaponRows::LastLevel(const data::GamePredata& root, int32_t firstId) {
    const auto& table = root.weaponpropertiesdatas();
    int32_t id = firstId;
    // A chain can be no longer than the table; a longer walk is a circle.
    for (std::size_t steps = 0; steps <= table.size(); ++steps) {
        auto it = table.find(id);
        if (it == table.end()) {
            engine::Debug::LogError(fmt::format("WeaponRows LastLevel property is not exist:{0}", id));
            return nullptr;
        }
        if (it->second.nextproid() <= 0) return &it->second;
        id = it->second.nextproid();
    }
    engine::Debug::LogError(fmt::format("WeaponRows LastLevel property chain does not end:{0}", firstId));
    return nullptr;
}

std::string WeaponRows::CardUnlockText(const data::Weapon& weapon, bool chineseEdition) {
    int32_t level = weapon.unlocklevel();
    if (weapon.id() == FixedCardWeapon)
        level = FixedCardLevel;
    else if (level > LastReachableUnlock)
        return chineseEdition ? "敬请期待" : "SOON";
    return chineseEdition ? std::to_string(level) + "关解锁" : "LV " + std::to_string(level);
}

}  // namespace tarnix
