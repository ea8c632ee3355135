// What the screens needs of the host, as its part of the game's hook set (GameHooks), filled once by the
// host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ScreenHooks {
    // The installed set's part.
    static ScreenHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
