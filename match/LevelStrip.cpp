/*
 * Works out parts of the level flow from plain values: the row of progress nodes, the bonus a
 * level starts with, and a key's slot. TakeEntryAward is the one function that changes its input,
 * since it empties the award map it is given.
 */
#include "match/LevelStrip.h"

#include "engine/Debug.h"

std::vector<ProgressNode> ProgressStrip(int maxLevel, int count, const tarnix::data::GamePredata* design) {
    std::vector<ProgressNode> nodes;
    // The row starts two levels before the current one where it can: maxLevel 7 starts at 6, so 6
    // and 7 come before the current 8. Up to maxLevel 2 it starts at 1.
    int first = maxLevel < 3 ? 1 : maxLevel - 1;
    for (int i = 0; i < count; ++i) {
        ProgressNode n;
        n.level = first + i;
        n.current = n.level == maxLevel + 1;
        n.grey = n.level > maxLevel + 1;
        // Passed levels get no icon. A null design, a stage missing from it or another stage type
        // also leaves the icon at its default.
        if (design && n.level >= maxLevel + 1) {
            auto it = design->stagedatas().find(n.level);
            if (it != design->stagedatas().end()) {
                switch (it->second.stagetype()) {
                    case 1:
                        n.icon = "boss";
                        break;
                    case 2:
                        n.icon = "gold";
                        break;
                    case 3:
                        n.icon = "unlimitedFirepower";
                        break;
                    default:
                        break;
                }
            }
        }
        nodes.push_back(n);
    }
    return nodes;
}

std::optional<EntryAward> TakeEntryAward(std::map<int, int>& awards, int challengeId, bool timedLevel,
                                         tarnix::data::WeaponType fittedWeapon) {
    auto it = awards.find(challengeId);
    std::optional<int> value;
    if (it != awards.end()) value = it->second;
    // The whole map goes, entries for other levels included, so a second call finds nothing. The
    // value is copied out first because clear() invalidates the iterator.
    awards.clear();
    if (!value) return std::nullopt;
    EntryAward a;
    a.value = *value;
    // A timed level wins over the weapon. A value of 10 reads "+10s" here, "+10" for Riflt and
    // "+10%" for Shotgun; another weapon returns nothing, though the map is already empty.
    if (timedLevel) {
        a.kind = EntryAward::Kind::Time;
        a.text = "+" + std::to_string(*value) + "s";
    } else if (fittedWeapon == tarnix::data::Riflt) {
        a.kind = EntryAward::Kind::Bullets;
        a.text = "+" + std::to_string(*value);
    } else if (fittedWeapon == tarnix::data::Shotgun) {
        a.kind = EntryAward::Kind::Range;
        a.text = "+" + std::to_string(*value) + "%";
    } else {
        engine::Debug::Log("current type weapon has not set reward>>>>>>>>>>>>>");
        return std::nullopt;
    }
    return a;
}

std::optional<int> KeySlot(int keysOwned, int slots) {
    // The count itself serves as a zero-based slot index: with 3 slots, 2 keys give slot 2, while
    // 3 keys or a negative count give none.
    if (keysOwned < 0 || keysOwned >= slots) return std::nullopt;
    return keysOwned;
}
