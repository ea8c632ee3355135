/*
 * Keeps the one process-wide set of hooks and names the analytics hook while it is empty.
 */
#include "data/DataHooks.h"

#include "data/PlayerAnalytics.h"

namespace tarnix {

DataHooks& DataHooks::Get() {
    static DataHooks installed;
    return installed;
}

std::vector<std::string> DataHooks::Unfilled() const {
    std::vector<std::string> out;
    if (!analytics) out.emplace_back("data.analytics");
    return out;
}

}  // namespace tarnix
