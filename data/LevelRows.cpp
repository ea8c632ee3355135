/*
 * Reads star rewards and the round count from a level row.
 */
#include "data/LevelRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"

namespace tarnix {

// Rewards add up by medal: with 10, 20 and 30 coins, Copper gives 10, Silver 30 and Gold 60.
int LevelRows::StarCoins(const data::Level& level, MedalPhase phase) {
    switch (phase) {
        case MedalPhase::Copper:
            return level.coinsstar1();
        case MedalPhase::Silver:
            return level.coinsstar1() + level.coinsstar2();
        case MedalPhase::Gold:
            return AllStarCoins(level);
        default:
            return 0;
    }
}

int LevelRows::AllStarCoins(const data::Level& level) {
    return level.coinsstar1() + level.coinsstar2() + level.coinsstar3();
}

int LevelRows::RoundCount(const data::Level& level) {
    int rounds = 0;
    bool any = false;
    for (const auto& [key, value] : level.roundtargetids()) {
        // The first value is taken as it is, so the maximum holds even if all are negative; an
        // empty map gives 0.
        rounds = any ? std::max(rounds, value) : value;
        any = true;
    }
    return rounds;
}

}  // namespace tarnix
