/*
 * Supplies the clock behind the screen hooks and hands each hook, with its name, to game::Need.
 */
#include "screens/ScreenHooks.h"

#include "frame/util/TarnixUtils.h"
#include "game/HookCheck.h"

std::time_t ScreenHooks::GameClock() {
    return static_cast<std::time_t>(tarnix::Utils::timestamp());
}

void ScreenHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "screens.now", now);
    game::Need(out, "screens.rewardedAdReady", rewardedAdReady);
}
