/*
 * Answers three questions from the weapon tables: the clip size in battle, the last row of an
 * upgrade chain, and the unlock text on a card.
 */
#include "data/WeaponRows.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/Debug.h"

namespace tarnix {

int WeaponRows::BattleClip(const data::GamePredata& root, int32_t weaponId) {
    auto it = root.weapons().find(weaponId);
    if (it == root.weapons().end()) {
        engine::Debug::LogError("can not found this weapon data");
        // An unknown weapon still gets a usable clip of 10, so callers can't tell it from a real
        // one except by the log.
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
        // Zero or a negative id ends the chain: with 1 -> 2 -> 3 -> 0, row 3 is returned, as a
        // pointer into root.
        if (it->second.nextproid() <= 0) return &it->second;
        id = it->second.nextproid();
    }
    engine::Debug::LogError(fmt::format("WeaponRows LastLevel property chain does not end:{0}", firstId));
    return nullptr;
}

std::string WeaponRows::CardUnlockText(const data::Weapon& weapon, bool chineseEdition) {
    int32_t level = weapon.unlocklevel();
    // Tested first, so this weapon shows FixedCardLevel whatever its row's unlock level is.
    if (weapon.id() == FixedCardWeapon)
        level = FixedCardLevel;
    else if (level > LastReachableUnlock)
        return chineseEdition ? "敬请期待" : "SOON";
    return chineseEdition ? std::to_string(level) + "关解锁" : "LV " + std::to_string(level);
}

}  // namespace tarnix
