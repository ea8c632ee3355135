// What the screens needs of the host, as its part of the game's hook set (GameHooks), filled once by the
// host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

struct ScreenHooks {
    // The clock of the dated counters (the day of the ad and exhibition counts). The game's clock by
    // default, so the day follows the host's clock offset and the server's time like the rest of the game.
    std::function<std::time_t()> now = GameClock;
    // Whether a rewarded ad is loaded and can be shown: the battle menu offers its upgrade by ad only then.
    std::function<bool()> rewardedAdReady;

    // Whole seconds of the game's clock (tarnix::Utils::timestamp).
    static std::time_t GameClock();

    // The installed set's part.
    static ScreenHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
