#include "shooting/ShootingHooks.h"

#include "game/HookCheck.h"

void ShootingHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
