// A prize of the reward box and the slot machine: dollars, or fragments of a weapon.
#pragma once

#include <cstdint>

namespace economy {

enum class RewardItemType { Dollars = 0, WeaponFagments = 1 };

struct RewardItemData {
    int32_t Count = 0;
    int32_t Id = 0;  // the weapon of fragments; 1000 + place for a dollar pile
    RewardItemType Type = RewardItemType::Dollars;
    void Init(RewardItemType type, int32_t count, int32_t id) { Type = type, Count = count, Id = id; }
    bool operator==(const RewardItemData&) const = default;
};

}  // namespace economy
