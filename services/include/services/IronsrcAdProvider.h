// The ad provider over the engine's ad mediation service: one state per ad kind, driven by the service's
// events, and the rewarded load-and-show as a wait on the main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "services/AdManager.h"
#include "services/AdProvider.h"

namespace engine {
class AdMediation;
}

namespace tarnix {

class IronsrcAdProvider : public AdProvider {
  public:
    static inline const std::string PLACEMENT = "DefaultRewardedVideo";

    IronsrcAdProvider();
    ~IronsrcAdProvider() override;
    IronsrcAdProvider(const IronsrcAdProvider&) = delete;
    IronsrcAdProvider& operator=(const IronsrcAdProvider&) = delete;

    bool IsSdkInitialized() const override { return initDone; }
    AdState GetBannerState() const override { return bannerState; }
    void CreateBanner() override;
    void DestoryBanner() override;
    void SetBannerVisible(bool visible) override;
    AdState GetInterstitialAdState() const override { return interstitialState; }
    void LoadInterstitialAd() override;
    void ShowInterstitialAd(std::function<void()> onClose = {}) override;
    bool HasLoadedRewardedAd() const override { return rewardedState == AdState::Loaded; }
    void LoadRewardedAd() override {}
    void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout = 15.0f) override;
    void CancelRewardedAdLoadAndPlay() override;
    bool HasLoadedFakeRwdAd() const override { return false; }
    void LoadFakeRwdAd() override {}
    void LoadAndShowFakeRwdAd(FakeRewardCallback, float = 15.0f) override {}
    void CancelFakeRwdAdLoadAndPlay() override {}
    void OnApplicationPause(bool isPaused) override;

    AdState rewardedAdState() const { return rewardedState; }
    // A rewarded video is on screen: shown and not yet closed or failed.
    bool rewardedShowing() const { return showing_; }
    bool IsRewardedAdShowing() const override { return showing_; }

  private:
    struct Wait;
    void Subscribe();
    void OnRewarded();
    void EndShow();

    bool initDone = false;
    AdState bannerState = AdState::Nil;
    AdState interstitialState = AdState::Nil;
    // The shown interstitial's close call, run once when it closes or fails to show.
    std::function<void()> interstitialClose_;
    AdState rewardedState = AdState::Nil;
    engine::RoutineHandle rewardedCor;
    RewardCallback rewardedCallback;
    bool showing_ = false;
    // The caller of the wait under way, answered at most once.
    std::shared_ptr<Wait> waiting_;
    engine::AdMediation* sdk_ = nullptr;
    engine::Connections listeners_;
};

}  // namespace tarnix
