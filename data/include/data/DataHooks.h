// What the game data model calls of the layers above it, in one set that the host installs once
// (host::Wiring) and takes back whole. An empty hook answers with its default.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnix {

class DesignData;
class PlayerAnalytics;

struct DataHooks {
    // The analytics service the player state reports to; a recording stand-in without it.
    std::shared_ptr<PlayerAnalytics> analytics;
    // The design data the player state reads; the data service's without it (tools and tests set others).
    std::function<std::shared_ptr<DesignData>()> designData;

    // The installed set; empty until the host installs one.
    static DataHooks& Get();
    // The names of the hooks the game needs that are empty in this set.
    std::vector<std::string> Unfilled() const;
};

}  // namespace tarnix
