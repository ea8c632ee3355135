#include "battle/BattleHooks.h"

#include "game/HookCheck.h"

void BattleHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
