// When the shooting-mode economy may offer or play an ad: gates by the highest level reached, the two per-day
// ad counters (daily gold and attribute upgrades, each on its own day), the daily-gold amounts, the store
// packs, the spacing of interstitials, and the two-state look of a watch-ad button.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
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

// At least 180 seconds between two interstitials; every broadcast of "REFRESH_LAST_AD_TIME" starts the
// spacing again.
class AdController : public engine::Component {
  public:
    static constexpr int32_t TimeInterval = 180;
    static constexpr int32_t levelLimit = 7;
    static constexpr int32_t maxGunLimit = 7;
    static inline const std::string RefreshChannel = "REFRESH_LAST_AD_TIME";
    // Seconds of the economy hooks' server-corrected clock.
    static inline std::int64_t lastAdPlayTime = 0;

    static bool CanPlayInterstitial();
    static void RefreshLastPlayTime();

    void Awake() override;
    void Start() override;

  private:
    engine::Connection listener_;
};

// The watch-ad button's two looks: the ad icon, or the spinner while an ad loads.
class AdLoadUICtrl : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goAdPoint;
    engine::Ref<engine::GameObject> goLoadPoint;

    bool IsLoading() const { return loading_; }
    void OnLoading();
    void OnCancelLoad();

  private:
    bool loading_ = false;
};
