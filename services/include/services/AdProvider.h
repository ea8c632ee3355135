#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

}  // namespace tarnix
