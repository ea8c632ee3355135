#include "economy/GivingWeaponsPanel.h"

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/Purchase.h"
#include "engine/GameObject.h"
#include "frame/Game.h"
#include "screens/UIManager.h"

namespace economy {

GivingWeaponsPanel::Gift GivingWeaponsPanel::GiftAmounts() {
    return {1000, screens::UIManager::isOpenBackPack ? 0 : 20};
}

void GivingWeaponsPanel::OnGiveWeapon(int32_t id, bool isFree) {
    weaponID = id;
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = design->weapons();
    auto it = weapons.find(id);
    rewardName = it == weapons.end() ? "" : it->second.name();
    isPureFree = isFree;
    gunPicture = id == 2 ? "weapon_2" : "weapon_16";
}

void GivingWeaponsPanel::OnGiveCurrency() {
    isWeapon = false;
    rewardName = "GIFT";
}

bool GivingWeaponsPanel::UseWeapon(int32_t id) {
    Grant g;
    g.weapons = {id};
    g.equip = id;
    return Purchase::Give(g, "Pass Level") == Outcome::Done;
}

void GivingWeaponsPanel::OnClickWeapon() {
    UseWeapon(weaponID);
    if (isPureFree) {
        if (level > 0) OnChoise(level);
    } else if (openRatingPrompt) {
        openRatingPrompt(level);
    }
    engine::Destroy(&gameObject());
}

void GivingWeaponsPanel::OnClickGift() {
    settleShown = true;
}

void GivingWeaponsPanel::OnChoise(int levelId) {
    // The view opens after the panel has gone, so the hook must not need the panel.
    auto open = openLevelEntry;
    tarnix::Game::DelayedCall(
        [open, levelId] {
            if (open) open(levelId);
        },
        0.8f);
}

}  // namespace economy
