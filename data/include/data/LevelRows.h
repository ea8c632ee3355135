// What level rows define: star coins and round counts.
#pragma once

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "data/DesignData.h"

namespace tarnix {

// The settlement phase of a won level.
enum class MedalPhase : int { None = 0, Copper = 2, Silver = 3, Gold = 4, Crown = 5 };

class LevelRows {
  public:
    // Copper pays coinsStar1, silver adds coinsStar2, gold adds coinsStar3; any other phase pays 0.
    static int StarCoins(const data::Level& level, MedalPhase phase);
    // The three-star sum.
    static int AllStarCoins(const data::Level& level);
    // The rounds of a shooting level: the largest value of roundTargetIds, 0 when empty.
    static int RoundCount(const data::Level& level);
};

}  // namespace tarnix
