// When the shooting-mode economy may offer or play an ad: gates by the highest level reached, the two per-day
// ad counters (daily gold and attribute upgrades, each on its own day), the daily-gold amounts and the store
// packs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/MorlenSingleton.h"

namespace morlen {

class KPAdManager : public MorlenSingleton<KPAdManager> {
  public:
    static constexpr int32_t winGoldDouble = 2;
    static constexpr int32_t dayGetGoldADCount = 5;
    static constexpr int32_t dayGetLevelUpADCount = 10;
    static inline bool level1_PlayAD = false;

    bool useReliveAD = false;
    const std::array<float, 5> dayGetGoldADRates{20, 25, 30, 35, 40};

    int32_t ADUnlockLevel() const { return level1_PlayAD ? 1 : 8; }
    int32_t InterstitialAdLevel() const { return level1_PlayAD ? 5 : 8; }
    bool CanPlayDoubleAD() const { return MaxLevel() >= ADUnlockLevel(); }
    bool CanPlayReliveAD() const { return MaxLevel() > 7; }
    bool CanPlayLevelUpAD() const { return MaxLevel() > 19; }
    bool CanPlayDailyGoldAD() const { return MaxLevel() > 14; }
    bool CanShowShop() const { return MaxLevel() > 4; }
    // The daily-gold day: an empty one counts as today.
    bool IsToday() const;
    // Asking on a new day starts that counter's day at 0.
    bool CanPlayTodayGoldAD();
    bool CanPlayUpgradeAD();
    // The gold of the day's ad `number` (0..4) at the highest level's stage reward; 0 past the fifth or
    // without a stage row.
    int32_t GetDailyGold(int32_t number) const;
    bool IsIapOver() const;

    // A watched ad of either kind: today becomes that counter's day and the counter grows by one.
    void CountDailyGoldAd();
    void CountUpgradeAd();

    // Today's local date at midnight, in the form the dated counters keep.
    static std::string TodayText();
    static int32_t MaxLevel();

    // Back to a new run (tests).
    void Reset() { useReliveAD = false; }
};

}  // namespace morlen
