#include "economy/EconomyHooks.h"

#include "game/HookCheck.h"

void EconomyHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
