/*
 * Resets and prints the global config and converts it to and from JSON. The two JSON functions
 * share their key names, so a key renamed in one must be renamed in the other, and JSON already
 * written keeps the old spelling.
 */
#include "data/GlobalConfig.h"

#include <fmt/format.h>

#include "data/JsonTake.h"

namespace morlen {

namespace {
using detail::Take;
using detail::TakeEnum;
// Any value other than Finger_Enter prints as None, including numbers that match no enumerator.
const char* Name(Guide g) {
    return g == Guide::Finger_Enter ? "Finger_Enter" : "None";
}
const char* Bool(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// Assigning a fresh object puts each field back to the initial value the class gives it.
void GlobalConfig::DefaultValue() {
    *this = GlobalConfig{};
}

std::string GlobalConfig::ToString() const {
    return fmt::format(
        "GlobalConfig isSoundOn={} isLogined={} guide={} isEvaluate={} alertEvaluateLv={} iapItem1={} "
        "iapItem2={} "
        "iapItem3={} todayTime={} todayCount={} todayUpgardeAdCount={}\n",
        Bool(isSoundOn), Bool(isLogined), Name(guide), Bool(isEvaluate), alertEvaluateLv, Bool(iapItem1),
        Bool(iapItem2), Bool(iapItem3), todayTime, todayCount, todayUpgardeAdCount);
}

// The guide goes out as its number, so reordering the enum would change the meaning of JSON
// already written.
void to_json(nlohmann::json& j, const GlobalConfig& c) {
    j = {{"isSoundOn", c.isSoundOn},
         {"isLogined", c.isLogined},
         {"guide", static_cast<int>(c.guide)},
         {"isEvaluate", c.isEvaluate},
         {"alertEvaluateLv", c.alertEvaluateLv},
         {"iapItem1", c.iapItem1},
         {"iapItem2", c.iapItem2},
         {"iapItem3", c.iapItem3},
         {"todayTime", c.todayTime},
         {"todayCount", c.todayCount},
         {"todayUpgardeAdCount", c.todayUpgardeAdCount},
         {"todayUpgradeTime", c.todayUpgradeTime}};
}

void from_json(const nlohmann::json& j, GlobalConfig& c) {
    // Checked first, so a non-object throws before a field of c has changed.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "GlobalConfig is not an object", &j);
    Take(j, "isSoundOn", c.isSoundOn);
    Take(j, "isLogined", c.isLogined);
    TakeEnum(j, "guide", c.guide);
    Take(j, "isEvaluate", c.isEvaluate);
    Take(j, "alertEvaluateLv", c.alertEvaluateLv);
    Take(j, "iapItem1", c.iapItem1);
    Take(j, "iapItem2", c.iapItem2);
    Take(j, "iapItem3", c.iapItem3);
    Take(j, "todayTime", c.todayTime);
    Take(j, "todayCount", c.todayCount);
    Take(j, "todayUpgardeAdCount", c.todayUpgardeAdCount);
    Take(j, "todayUpgradeTime", c.todayUpgradeTime);
}

}  // namespace morlen
