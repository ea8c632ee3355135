// The ad mediation SDK as the game calls it: rewarded videos, interstitials, banners, impression data.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

struct AdError {
    int code = 0;
    std::string description;
};

struct ImpressionData {
    std::string adUnit, adNetwork, instanceName, placement, country;
    double revenue = 0;
};

enum class BannerPosition { Top, Bottom };

// Requests go in through the virtual methods and results come back through the events, since
// loading and showing return nothing. Subscribe before calling, because an implementation may
// raise an event while the call is still running.
class AdMediation {
  public:
    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void ShouldTrackNetworkState(bool on) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // Loading and displaying are separate steps. The result of a load arrives as onBannerLoaded or
    // onBannerLoadFailed.
    virtual void LoadBanner(BannerPosition position, const std::string& size) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Event<> onInitialized;
    Event<bool> onRewardedVideoAvailabilityChanged;
    Event<> onRewardedVideoOpened;
    // Grant the reward on this event and not on onRewardedVideoClosed, which carries no placement
    // and does not tell whether the reward was earned.
    Event<const std::string&> onRewardedVideoRewarded;  // the placement
    // The error comes by reference, so a handler that needs it later should keep a copy.
    Event<const AdError&> onRewardedVideoShowFailed;
    Event<> onRewardedVideoClosed;
    Event<> onInterstitialReady;
    Event<const AdError&> onInterstitialLoadFailed;
    Event<> onInterstitialOpened;
    Event<> onInterstitialShowSucceeded;
    Event<const AdError&> onInterstitialShowFailed;
    Event<> onInterstitialClosed;
    Event<> onBannerLoaded;
    Event<const AdError&> onBannerLoadFailed;
    Event<const ImpressionData&> onImpression;
};

}  // namespace engine
