#include "targets/TargetHooks.h"

#include "game/HookCheck.h"

void TargetHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
