// Replaces the weapons an update of the game removed.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnix {

class VersionUpgradeAdapter {
  public:
    static inline const std::vector<int32_t> ver101046RemWeapons{3, 5, 9, 19};
    static constexpr int32_t ReplacementWeapon = 31;

    // Once the design data is read at start-up. A player who used or owned a removed weapon gets the
    // replacement once; the removed weapons turn Inactive.
    static void CheckWeapons();
};

}  // namespace tarnix
