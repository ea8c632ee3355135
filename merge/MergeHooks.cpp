/*
 * Supplies a hook that leaves the list it is handed unchanged.
 */
#include "merge/MergeHooks.h"

#include "game/HookCheck.h"

void MergeHooks::Unfilled(std::vector<std::string>& out) const {
    (void)out;
}
