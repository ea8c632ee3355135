// A stage's reward rates and a battle's result, as the battle result tests fill them in.
#pragma once

#include "battle/BattleCoins.h"

namespace battle_rows {

inline tarnix::data::StageData Rates(float kill, float head, float hp, float level) {
    tarnix::data::StageData s;
    s.set_id(4);
    s.set_rewardkill(kill);
    s.set_rewardheadshot(head);
    s.set_rewardresiduehp(hp);
    s.set_rewardlevel(level);
    return s;
}

inline Zt::Data::PlayerShootParam Result(Zt::Data::WinOrLose w, int kills, int heads, int hp) {
    Zt::Data::PlayerShootParam p;
    p.winLose = w;
    p.killEnemeys = kills;
    p.headShot = heads;
    p.residueHp = hp;
    p.stageId = 4;
    return p;
}

}  // namespace battle_rows
