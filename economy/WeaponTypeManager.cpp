/*
 * Fills the weapon shop's cell list for one weapon type and reveals it one cell per frame. A
 * type's cells are built hidden on its first showing and kept in typeList, so later showings reuse
 * them. Selection happens at once, without waiting for the reveal coroutine.
 */
#include "economy/WeaponTypeManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "economy/WeaponShowContrl.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Routine.h"
#include "screens/Panels.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

void WeaponTypeManager::WeaponShopInit(WeaponShopPanel& shop, pd::WeaponType type) {
    for (auto& c : cells)
        if (c) c->gameObject().SetActive(false);
    shown = type;
    auto& list = typeList[type];
    if (list.empty())
        for (int32_t id : WeaponShowContrl::TabWeapons(type)) {
            auto* cell = Open<WeaponItemUI>(CellPath, content.get());
            // When even the first cell fails to open, the list stays empty and the next call for
            // this type tries again.
            if (!cell) break;
            cell->gameObject().SetActive(false);
            cell->gameObject().setName(std::to_string(id));
            cell->weaponId = id;
            cell->shop = engine::Ref<WeaponShopPanel>(&shop);
            list.emplace_back(cell);
        }
    WeaponItemUI* pick = nullptr;
    for (auto& c : list) {
        if (!c) continue;
        c->ResetCurretInfo();
        // The first live cell is the fallback until a weapon in use replaces it: with ids 3, 5, 7
        // and 5 in use, pick goes 3, then 5.
        if (!pick || P().IsWeaponInUse(c->weaponId)) pick = c.get();
    }
    cells = list;
    if (pick) shop.Select(*pick);
    // A reveal still running for the previous type would go on switching its hidden cells back on.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(ShowCells(list));
}

// Taken by value so that the coroutine keeps its own copy across the yields.
engine::Routine WeaponTypeManager::ShowCells(std::vector<engine::Ref<WeaponItemUI>> list) {
    for (auto& c : list) {
        if (c) c->gameObject().SetActive(true);
        co_yield nullptr;
    }
    screens::Trace(fmt::format("UnPack/ShopPanel: {} cells shown, one per frame", list.size()));
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(WeaponTypeManager) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponTypeManager>("WeaponTypeManager")
        .Base<engine::Component>()
        .Field("content", &WeaponTypeManager::content);
}
