/*
 * Resets and prints the player config and the global config and converts them to and from JSON.
 * Reading goes through Take and TakeEnum, which leave a field alone when its key is absent, so
 * JSON with fewer keys loads over whatever the object held before. Enums travel as plain numbers,
 * and the key names in each to_json and its from_json have to match.
 */
#include "data/MorlenConfigs.h"

#include <fmt/format.h>

namespace morlen {

namespace {
// A key that is present must hold a fitting type: null or text for a number makes get throw, and
// fields taken before it keep their new values.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end()) field = it->get<T>();
}
// The number is cast as it stands, so a value outside the enum can end up in the field.
template <class E>
void TakeEnum(const nlohmann::json& j, const char* key, E& field) {
    auto it = j.find(key);
    if (it != j.end()) field = static_cast<E>(it->get<int>());
}
const char* Name(WeaponStateKP s) {
    switch (s) {
        case WeaponStateKP::Inactive:
            return "Inactive";
        case WeaponStateKP::InStock:
            return "InStock";
        case WeaponStateKP::Own:
            return "Own";
    }
    // Reached for a number read from JSON that matches no enumerator.
    return "?";
}
const char* Name(Guide g) {
    return g == Guide::Finger_Enter ? "Finger_Enter" : "None";
}
const char* Bool(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// Sets five fields; the four properties keep their values, so an object reused here carries them
// over.
void PlayerConfig::DefaultValue() {
    updateOrderId = 1;
    weaponState = WeaponStateKP::Own;
    coins = 0;
    maxLevel = 0;
    weaponInUse = 0;
}

std::string PlayerConfig::ToString() const {
    return fmt::format(
        "PlayerConfig firstProperty={} secondProperty={} thirdProperty={} fourthProperty={} updateOrderId={} "
        "weaponState={} coins={} maxLevel={} weaponInUse={}\n",
        firstProperty, secondProperty, thirdProperty, fourthProperty, updateOrderId, Name(weaponState), coins,
        maxLevel, weaponInUse);
}

// Unlike PlayerConfig's version, this replaces the whole object.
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

void to_json(nlohmann::json& j, const PlayerConfig& c) {
    // Each inner pair starts with a string, so nlohmann::json builds an object from the list and
    // not an array.
    j = {{"firstProperty", c.firstProperty},
         {"secondProperty", c.secondProperty},
         {"thirdProperty", c.thirdProperty},
         {"fourthProperty", c.fourthProperty},
         {"updateOrderId", c.updateOrderId},
         {"weaponState", static_cast<int>(c.weaponState)},
         {"coins", c.coins},
         {"maxLevel", c.maxLevel},
         {"weaponInUse", c.weaponInUse}};
}

void from_json(const nlohmann::json& j, PlayerConfig& c) {
    // Without this test find() on a non-object would simply find nothing and leave the config
    // unchanged in silence.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "PlayerConfig is not an object", &j);
    Take(j, "firstProperty", c.firstProperty);
    Take(j, "secondProperty", c.secondProperty);
    Take(j, "thirdProperty", c.thirdProperty);
    Take(j, "fourthProperty", c.fourthProperty);
    Take(j, "updateOrderId", c.updateOrderId);
    TakeEnum(j, "weaponState", c.weaponState);
    Take(j, "coins", c.coins);
    Take(j, "maxLevel", c.maxLevel);
    Take(j, "weaponInUse", c.weaponInUse);
}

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
    // Fails before the first Take, so c is untouched when it throws.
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
