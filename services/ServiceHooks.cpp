/*
 * Hands the canPlayInterstitial hook and its label to game::Need.
 */
#include "services/ServiceHooks.h"

#include "game/HookCheck.h"

void ServiceHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "services.canPlayInterstitial", canPlayInterstitial);
}
