/*
 * Gives PlayerConfig its defaults, a one-line text form and its JSON mapping. to_json and
 * from_json are the hooks nlohmann::json finds by argument type, and both must use the same key
 * strings or a field is lost between writing and reading.
 */
#include "data/PlayerConfig.h"

#include <fmt/format.h>

#include "data/JsonTake.h"

namespace morlen {

namespace {
using detail::Take;
using detail::TakeEnum;
const char* Name(WeaponStateKP s) {
    switch (s) {
        case WeaponStateKP::Inactive:
            return "Inactive";
        case WeaponStateKP::InStock:
            return "InStock";
        case WeaponStateKP::Own:
            return "Own";
    }
    // Reached when the enum holds a number outside the named states, which a cast from an integer
    // can produce.
    return "?";
}
}  // namespace

// Sets the game fields only; the four numbered properties keep whatever they held.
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

void to_json(nlohmann::json& j, const PlayerConfig& c) {
    // weaponState is stored as its number, so renumbering the enumerators would change the meaning
    // of configs already written.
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
    // Checked before any field is touched, so a value of the wrong kind leaves c as it was.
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

}  // namespace morlen
