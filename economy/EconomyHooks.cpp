/*
 * Gives the two clock hooks working defaults and reports on all five hooks by name through
 * game::Need; a new hook needs its own line in Unfilled to be included.
 */
#include "economy/EconomyHooks.h"

#include "frame/util/TarnixUtils.h"
#include "frame/util/ZtUtils.h"
#include "game/HookCheck.h"

EconomyHooks::EconomyHooks()
    : staminaNow([] { return Zt::Util::Utils::GetCurrentTimeUnix(); }),
      serverNow([] { return tarnix::Utils::timestamp(); }) {}

void EconomyHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "economy.playerHp", playerHp);
    game::Need(out, "economy.setPlayerHp", setPlayerHp);
    game::Need(out, "economy.offerWeapon", offerWeapon);
    game::Need(out, "economy.staminaNow", staminaNow);
    game::Need(out, "economy.serverNow", serverNow);
}
