// What the battle mode needs of the host, as its part of the game's hook set (GameHooks), filled once by the
// host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty. The battle asks the player's sound switch itself (SoundController).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

class TargetObject;
namespace tarnix::data {
class StageData;
}

// Where the result panels read the stage rows and pay: the design data, tarnix::Player and the one payment
// by default.
struct BattleResultSources {
    std::function<const tarnix::data::StageData*(int stageId)> stage;
    std::function<double()> coins;
    std::function<void(int amount, const std::string& reason)> pay;
    // The double-by-ad offer may stand: a rewarded ad loaded and the level gate of the double ad.
    std::function<bool()> adOffer;

    BattleResultSources();
};

struct BattleHooks {
    // The battle's named sound effects (doors, walks, monster, skill, shot and buff sounds): played once on
    // the sound-effect mask, stopped by name, and whether one is playing now.
    std::function<void(const std::string& name)> playSound;
    std::function<void(const std::string& name)> stopSound;
    std::function<bool(const std::string& name)> isSoundPlaying;

    // The point the monsters aim at and their HP bars and damage texts measure from. May stay empty: the
    // battle's match view sets it while it runs and a trial sets its own; while empty each keeps its last.
    std::function<engine::Vector3()> playerTargetPos;

    // Seams, the real ones by default.
    // Whether the weapon in the player's hands takes parts; part items never drop without.
    std::function<bool()> weaponAllowsParts;
    // A damage-over-time tick on its carrier: a sure hit at the match's wave, through the carrier's own hit
    // and death rules.
    std::function<void(TargetObject& carrier, int damage)> dealDamage;
    BattleResultSources results;

    BattleHooks();

    // The installed set's part.
    static BattleHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
