#include "data/VersionUpgradeAdapter.h"

#include "data/Player.h"

namespace tarnix {

void VersionUpgradeAdapter::CheckWeapons() {
    Player& player = Player::instance();
    auto& weapons = player.weapons();
    bool changed = false;
    auto grant = [&] {
        // The replacement is reported as bought only when it is not already the player's.
        auto it = weapons.find(ReplacementWeapon);
        if (it != weapons.end() && it->second == data::Own) return;
        player.SetWeaponOwn(ReplacementWeapon);
        weapons[ReplacementWeapon] = data::Own;
        changed = true;
    };
    for (int32_t id : ver101046RemWeapons) {
        if (player.IsWeaponInUse(id)) {
            grant();
            player.SetWeaponInUse(ReplacementWeapon);
        }
        // Owned means owned in the weapon states; the configuration's single state says nothing of this id.
        auto it = weapons.find(id);
        if (it != weapons.end() && it->second == data::Own) grant();
        if (it == weapons.end() || it->second != data::Inactive) {
            weapons[id] = data::Inactive;
            changed = true;
        }
    }
    if (changed) player.SaveInfo();
}

}  // namespace tarnix
