// The global configuration of the Morlen save file ("GlobalConfig"). Stored by field name; a field missing
// from an older file takes its initial value.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace morlen {

enum class Guide : int { None = 0, Finger_Enter = 1 };

struct GlobalConfig {
    bool isSoundOn = true;
    bool isLogined = false;
    Guide guide = Guide::None;
    bool isEvaluate = false;
    int32_t alertEvaluateLv = 0;
    bool iapItem1 = false;
    bool iapItem2 = false;
    bool iapItem3 = false;
    std::string todayTime;
    int32_t todayCount = 0;
    int32_t todayUpgardeAdCount = 0;
    // The day of todayUpgardeAdCount, apart from todayTime (the day of todayCount); empty at first.
    std::string todayUpgradeTime;

    void DefaultValue();
    std::string ToString() const;
};

void to_json(nlohmann::json& j, const GlobalConfig& c);
void from_json(const nlohmann::json& j, GlobalConfig& c);

}  // namespace morlen
