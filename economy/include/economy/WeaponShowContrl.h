// The fixed show orders of the rifles and the shotguns, which the shop's tabs and the backpack follow.
#pragma once

#include <cstdint>
#include <vector>

#include "GamePredata.pb.h"

class WeaponShowContrl {
  public:
    static inline const std::vector<int32_t> rifleShowOrder{1,  11, 14, 7,  31, 16, 17,
                                                            22, 32, 21, 33, 34, 30, 39};
    static inline const std::vector<int32_t> ShotGunShowOrder{23, 27, 2, 28, 37, 25, 24, 36, 38, 29, 26};

    // The ids a tab of this type shows, in order: the fixed order's weapons that the design data has, then
    // the common weapons of the type that neither order names, by id (the design data may hold more weapons
    // than the orders, and other types have no order of their own).
    static std::vector<int32_t> TabWeapons(tarnix::data::WeaponType type);
};
