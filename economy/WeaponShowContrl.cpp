/*
 * Builds a shop tab's weapon ids: first the type's hand-set order, then the remaining common
 * weapons of that type by id.
 */
#include "economy/WeaponShowContrl.h"

#include <algorithm>

#include "data/DataService.h"
#include "data/Player.h"

namespace pd = tarnix::data;

std::vector<int32_t> WeaponShowContrl::TabWeapons(pd::WeaponType type) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = design->weapons();
    const std::vector<int32_t>* order = type == pd::Riflt     ? &rifleShowOrder
                                        : type == pd::Shotgun ? &ShotGunShowOrder
                                                              : nullptr;
    std::vector<int32_t> ids;
    // Ids without a design entry are skipped, so a show order may name weapons the table lacks.
    if (order)
        for (int32_t id : *order)
            if (weapons.contains(id)) ids.push_back(id);
    // Checks both orders whatever the type, so a listed weapon is never appended again.
    auto named = [](int32_t id) {
        return std::find(rifleShowOrder.begin(), rifleShowOrder.end(), id) != rifleShowOrder.end() ||
               std::find(ShotGunShowOrder.begin(), ShotGunShowOrder.end(), id) != ShotGunShowOrder.end();
    };
    std::vector<int32_t> rest;
    for (const auto& [id, w] : weapons)
        if (w.iscommon() && w.weapontype() == type && !named(id)) rest.push_back(id);
    std::sort(rest.begin(), rest.end());
    ids.insert(ids.end(), rest.begin(), rest.end());
    return ids;
}
