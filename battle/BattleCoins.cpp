/*
 * Works out a match's coin rewards, rounding each part up to whole coins on its own.
 */
#include "battle/BattleCoins.h"

#include <algorithm>
#include <cmath>

namespace {

int Up(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

BattleCoins BattleCoins::Of(const tarnix::data::StageData& stage, const Zt::Data::PlayerShootParam& r) {
    BattleCoins c;
    c.kill = Up(stage.rewardkill() * static_cast<float>(r.killEnemeys));
    c.head = Up(stage.rewardheadshot() * static_cast<float>(r.headShot));
    // Residual HP counts as a percentage, with negatives taken as 0: a reward of 25 at 50 HP gives
    // 12.5, so 13.
    c.hp = Up(stage.rewardresiduehp() * (static_cast<float>(std::max(r.residueHp, 0)) / 100.0f));
    c.level = r.winLose == Zt::Data::WinOrLose::Win ? Up(stage.rewardlevel()) : 0;
    return c;
}
