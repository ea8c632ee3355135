// The battle mode's strip of level nodes, the entry award taken on the level card, and the key bar's slot for
// a dropped key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"

struct ProgressNode {
    int level = 0;
    bool current = false;  // the next level: larger, with its own background
    bool grey = false;     // above the next level
    std::string icon;      // "boss", "gold", "unlimitedFirepower" or none
};
// `count` nodes for the battle level reached; the stage types come from the design data's stages.
std::vector<ProgressNode> ProgressStrip(int maxLevel, int count, const tarnix::data::GamePredata* design);

struct EntryAward {
    enum class Kind { Time, Bullets, Range } kind = Kind::Bullets;
    std::string text;  // "+10s", "+2", "+5%"
    int value = 0;
};
// The award stored for this level, taken from the table (it is cleared whatever the result); none when the
// table holds another level's award or the weapon kind has no award.
std::optional<EntryAward> TakeEntryAward(std::map<int, int>& awards, int challengeId, bool timedLevel,
                                         tarnix::data::WeaponType fittedWeapon);

// The slot a dropped key flies to: the number of keys owned, when a slot is free.
std::optional<int> KeySlot(int keysOwned, int slots);
