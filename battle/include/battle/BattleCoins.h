// The coins a battle match earns by the stage's rates (kills, head shots, HP left, the won level).
#pragma once

#include "GamePredata.pb.h"
#include "data/PlayerProxy.h"

struct BattleCoins {
    int kill = 0, head = 0, hp = 0, level = 0;
    int sum() const { return kill + head + hp + level; }
    // Each amount rounded up on its own, in single precision; a negative HP counts as none, a loss pays no
    // level amount.
    static BattleCoins Of(const tarnix::data::StageData& stage, const Zt::Data::PlayerShootParam& result);
};
