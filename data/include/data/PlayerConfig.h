// The player configuration of the Morlen save file ("SaveVO"). Stored by field name; a field missing from an
// older file takes its initial value.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace morlen {

enum class WeaponStateKP : int { Inactive = 0, InStock = 1, Own = 2 };

struct PlayerConfig {
    int32_t firstProperty = 0;
    int32_t secondProperty = 0;
    int32_t thirdProperty = 0;
    int32_t fourthProperty = 0;
    int32_t updateOrderId = 1;
    WeaponStateKP weaponState = WeaponStateKP::Own;
    double coins = 0;
    int32_t maxLevel = 0;
    int32_t weaponInUse = 0;

    void DefaultValue();
    std::string ToString() const;
};

void to_json(nlohmann::json& j, const PlayerConfig& c);
void from_json(const nlohmann::json& j, PlayerConfig& c);

}  // namespace morlen
