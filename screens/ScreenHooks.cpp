#include "screens/ScreenHooks.h"

#include "game/HookCheck.h"

void ScreenHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
