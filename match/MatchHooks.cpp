#include "match/MatchHooks.h"

#include "game/HookCheck.h"

void MatchHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
