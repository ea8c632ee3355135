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

namespace tarnix {

enum class AdState : std::int32_t {
    Nil = 0,
    Request = 1,
    Loaded = 2,
    Shown = 3,
    Hide = 4,
    Failure = 5,
    Close = 6
};
const char* AdStateName(AdState s);

class AdProvider {
  public:
    using RewardCallback = std::function<void(bool success, const std::string& label, int amount)>;
    using FakeRewardCallback = std::function<void(bool success)>;

    virtual ~AdProvider() = default;

    float LastAdClosedTime() const { return lastAdClosedTime_; }
    void setLastAdClosedTime(float t) { lastAdClosedTime_ = t; }

    virtual bool IsSdkInitialized() const = 0;
    virtual AdState GetBannerState() const = 0;
    virtual void CreateBanner() = 0;
    virtual void DestoryBanner() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual AdState GetInterstitialAdState() const = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(std::function<void()> onClose = {}) = 0;
    virtual bool HasLoadedRewardedAd() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout = 15.0f) = 0;
    virtual void CancelRewardedAdLoadAndPlay() = 0;
    virtual bool HasLoadedFakeRwdAd() const = 0;
    virtual void LoadFakeRwdAd() = 0;
    virtual void LoadAndShowFakeRwdAd(FakeRewardCallback fakeRwdCallback, float timeout = 15.0f) = 0;
    virtual void CancelFakeRwdAdLoadAndPlay() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    // A rewarded video is on screen: a watchdog never gives up on it.
    virtual bool IsRewardedAdShowing() const { return false; }

    // An ad-service event arriving by name with text arguments, handed to the handler registered under that
    // name. Unknown names are ignored. Integer and real arguments are parsed by the handler's own reader.
    void InvokeEvent(const std::string& funcName, const std::vector<std::string>& strArgs);

  protected:
    using EventHandler = std::function<void(const std::vector<std::string>&)>;
    void RegisterEvent(const std::string& funcName, EventHandler handler);

  private:
    float lastAdClosedTime_ = 0;
    std::map<std::string, EventHandler> events_;
};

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
