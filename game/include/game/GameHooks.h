// Everything the game library needs of the host, in one set: one part per folder, and the random source every
// draw of the game takes. The host builds it once and installs it (host::Wiring) and takes it back whole.
// Test seams (clocks, the random source, a save-time seam) are members too, filled with the real ones by
// default.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "economy/EconomyHooks.h"
#include "game/GameRandom.h"
#include "match/MatchHooks.h"
#include "merge/MergeHooks.h"
#include "screens/ScreenHooks.h"
#include "services/ServiceHooks.h"
#include "shooting/ShootingHooks.h"
#include "targets/TargetHooks.h"

struct GameHooks {
    ShootingHooks shooting;
    TargetHooks targets;
    ScreenHooks screens;
    MatchHooks match;
    BattleHooks battle;
    MergeHooks merge;
    EconomyHooks economy;
    ServiceHooks services;
    GameRandom random;

    // The installed set. Without a host's set (unit tests), an engine reset puts it back to its defaults.
    static GameHooks& Get();
    // Whether a host's set is installed; while it is, an engine reset keeps it.
    static bool& Installed();
    // The names of the hooks the game needs that are empty in this set.
    std::vector<std::string> Unfilled() const;
};
