// What the economy needs of the host, as its part of the game's hook set (GameHooks), filled once by the
// host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EconomyHooks {
    // The player record's stamina. Without them (unit tests) a value kept for the run stands in.
    std::function<int()> playerHp;
    std::function<void(int)> setPlayerHp;

    // Offers a weapon whose fragments became complete in the reward box or on the slot machine for its price
    // (in the level-10 case of the reward box without a way to close); `closed` runs when the offer closes,
    // so that the next completed weapon follows.
    std::function<void(int32_t weaponId, bool level10, std::function<void()> closed)> offerWeapon;

    // The stamina's clock in whole Unix seconds; the frame's clock by default.
    std::function<int()> staminaNow;
    // The server-corrected clock in Unix seconds of the interstitials' spacing and the ad-price weapons'
    // wait; tarnix::Utils::timestamp by default.
    std::function<std::int64_t()> serverNow;
    // Runs after a purchase took its price and before its one save (a test stops the process there). May stay
    // empty.
    std::function<void()> beforePurchaseSave;

    EconomyHooks();

    // The installed set's part.
    static EconomyHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
