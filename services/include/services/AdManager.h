// The one ad facade: banner, interstitials and rewarded videos through one exchangeable provider, and the
// switch that turns forced ads (banner and interstitials) off for good after a store purchase.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/MorlenSingleton.h"
#include "services/AdProvider.h"

namespace tarnix {

class AdManager : public morlen::MorlenSingleton<AdManager> {
  public:
    static inline const std::string NO_FORCED_ADS_KEY = "NO_FORCED_ADS";
    // The app log's ad kinds; the one provider has no ad codes of its own.
    static inline const std::string INTERSTITIAL_AD = "interstitial";
    static inline const std::string REWARDED_AD = "rewarded";
    static constexpr int AD_CODE_ID = 0;

    // Ads on; the test-group set-up overwrites it. Off stops preloads, interstitials and banner creation.
    static inline bool AdEnable = true;
    static bool NoForcedAds();
    static void setNoForcedAds(bool on);

    void Init(std::shared_ptr<AdProvider> provider);
    AdProvider* adProvider() const { return adProvider_.get(); }
    void setAdProvider(std::shared_ptr<AdProvider> provider) { Init(std::move(provider)); }

    static bool IsInitialized();

    AdState bannerState() const;
    void CreateBanner();
    void DestoryBanner();
    void SetBannerVisible(bool visible);
    AdState interstitialAdState() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd(std::function<void()> onClose = {});
    bool HasLoadedRewardedAd() const;
    void LoadRewardedAd();
    void LoadAndShowRewardedAd(AdProvider::RewardCallback rewardCallback, float timeout = 15.0f);
    void CancelRewardedAdLoadAndPlay();
    bool HasLoadedFakeRwdAd() const;
    void LoadFakeRwdAd();
    void LoadAndShowFakeRwdAd(AdProvider::FakeRewardCallback fakeRwdCallback, float timeout = 15.0f);
    void CancelFakeRwdAdLoadAndPlay();
    float LastAdClosedTime() const;
    bool IsRewardedAdShowing() const { return adProvider_ && adProvider_->IsRewardedAdShowing(); }

    // No provider, ads on (a fresh run).
    static void Reset();

  private:
    std::shared_ptr<AdProvider> adProvider_;
};

}  // namespace tarnix
