// The three one-time store packs. One receiver of purchase updates, installed once and outliving the
// screens, grants each pack of an update once, by the rules of the screen that sold it (coins for the
// coin-pack screen; weapons and dollars for the gift-pack screen), turns forced ads off, and then tells the
// selling screen when it is still there. A pack bought on no screen of this run (a restore at log-in) is
// only recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace economy {

enum class PackScreen { CoinPack, GiftPack };

class StorePacks {
  public:
    static constexpr int Packs = 3;
    // 1..3 for the three products, 0 for any other id.
    static int PackOf(const std::string& sku);
    // Empty for a pack outside 1..3.
    static std::string SkuOf(int pack);
    static std::string GiftRecordKey(int pack) { return "REWARD_GIFT" + std::to_string(pack); }
    static bool CoinPackRecorded(int pack);
    static bool GiftPackRecorded(int pack);

    // Makes the receiver the store's one receiver of purchase updates.
    static void Install();
    // A screen's buy button: remembers who sold the pack and what it pays, then asks the store. False (and
    // nothing asked) for a pack outside 1..3.
    static bool Sell(PackScreen screen, int pack, int amount, engine::Component* seller,
                     std::function<void(int pack)> onGranted);
    // A purchase update: each known pack once, in the order first named. Returns the packs granted.
    static std::vector<int> Receive(const std::vector<std::string>& skus);

    // The grants themselves.
    static void GrantCoinPack(int pack, int coins);
    static void GrantGiftPack(int pack, int dollars);

    // Forgets the open sales (tests, a new run).
    static void Reset();
};

}  // namespace economy
