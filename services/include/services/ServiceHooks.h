// What the platform services needs of the host, as its part of the game's hook set (GameHooks), filled once
// by the host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ServiceHooks {
    // Whether the spacing of interstitials lets one play after a level (the economy's ad gates keep it).
    // Empty (unit tests without a host) means no spacing.
    std::function<bool()> canPlayInterstitial;

    // The installed set's part.
    static ServiceHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
