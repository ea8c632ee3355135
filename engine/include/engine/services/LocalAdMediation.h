// The ad mediation stand-in: records every call and answers as the test or the host scripts it.
#pragma once

#include <deque>

#include "engine/services/AdMediation.h"
#include "engine/services/LocalService.h"

namespace engine {

// How a show ends: watched to the end, closed early, failed to play, or no answer at all.
enum class AdOutcome { Completed, Skipped, Failed, TimeOut };
// How a load ends: an ad is ready, the load failed, or no answer at all.
enum class AdLoadOutcome { Loaded, Failed, NoReply };

class LocalAdMediation : public AdMediation, public LocalService {
  public:
    LocalAdMediation() : LocalService("ads") {}

    // Scripts: each show or load takes the next outcome; an empty script gives the default.
    std::deque<AdOutcome> rewardedShows, interstitialShows;
    std::deque<AdLoadOutcome> rewardedLoads, interstitialLoads;
    AdOutcome defaultShow = AdOutcome::Completed;
    AdLoadOutcome defaultLoad = AdLoadOutcome::Loaded;
    bool bannerLoads = true;
    ImpressionData impression{"rewarded_video", "local", "local", "", "US", 0.01};

    bool initialized() const { return initialized_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerVisible() const { return bannerVisible_; }

    void SetUserId(const std::string& id) override;
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void ValidateIntegration() override;
    void ShouldTrackNetworkState(bool on) override;
    void OnApplicationPause(bool paused) override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner(BannerPosition position, const std::string& size) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

  private:
    AdOutcome NextShow(std::deque<AdOutcome>& script) const;
    AdLoadOutcome NextLoad(std::deque<AdLoadOutcome>& script) const;
    void FetchRewarded();
    bool initialized_ = false;
    bool rewardedReady_ = false;
    bool rewardedLoading_ = false;
    bool interstitialReady_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
};

}  // namespace engine
