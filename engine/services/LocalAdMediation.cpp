/*
 * Plays an ad network from scripts: rewarded and interstitial loads and shows take the next
 * outcome from their queue, or a default once it is empty, and turn it into events. Public
 * requests are written down with Record, and their answers go through Later, so callers learn
 * results from events and not from the call. The ready flags join the two halves: a load sets them
 * and a show checks them.
 */
#include "engine/services/LocalAdMediation.h"

namespace engine {

namespace {
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : "|") + x;
    return s;
}
const char* Name(BannerPosition p) {
    return p == BannerPosition::Top ? "Top" : "Bottom";
}
}  // namespace

// The script comes in by reference and loses its front entry, so a const method can still advance
// it. With Failed and Completed queued, three shows give Failed, Completed and then defaultShow.
AdOutcome LocalAdMediation::NextShow(std::deque<AdOutcome>& script) const {
    if (script.empty()) return defaultShow;
    AdOutcome o = script.front();
    script.pop_front();
    return o;
}

AdLoadOutcome LocalAdMediation::NextLoad(std::deque<AdLoadOutcome>& script) const {
    if (script.empty()) return defaultLoad;
    AdLoadOutcome o = script.front();
    script.pop_front();
    return o;
}

void LocalAdMediation::SetUserId(const std::string& id) {
    Record("SetUserId", {id});
}

void LocalAdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Record("Init", {Masked(appKey), Join(adUnits)});
    Later([this] {
        // Set before the event, so handlers run with the flag already true.
        initialized_ = true;
        onInitialized.Invoke();
        FetchRewarded();  // the SDK fetches rewarded videos by itself once started
    });
}

void LocalAdMediation::ValidateIntegration() {
    Record("ValidateIntegration");
}
void LocalAdMediation::ShouldTrackNetworkState(bool on) {
    Record("ShouldTrackNetworkState", {on ? "true" : "false"});
}
void LocalAdMediation::OnApplicationPause(bool paused) {
    Record("OnApplicationPause", {paused ? "true" : "false"});
}

void LocalAdMediation::FetchRewarded() {
    // One video at a time: a request while one is held or on its way uses no script entry.
    if (rewardedReady_ || rewardedLoading_) return;
    AdLoadOutcome o = NextLoad(rewardedLoads);
    // NoReply uses up its entry but leaves the loading flag down, so a later request can still go
    // through.
    if (o == AdLoadOutcome::NoReply) return;
    rewardedLoading_ = true;
    Later([this, o] {
        rewardedLoading_ = false;
        rewardedReady_ = o == AdLoadOutcome::Loaded;
        onRewardedVideoAvailabilityChanged.Invoke(rewardedReady_);
    });
}

void LocalAdMediation::LoadRewardedVideo() {
    Record("LoadRewardedVideo");
    FetchRewarded();
}

bool LocalAdMediation::IsRewardedVideoAvailable() {
    return rewardedReady_;
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
    Record("ShowRewardedVideo", {placement});
    if (!rewardedReady_) {
        Later([this] { onRewardedVideoShowFailed.Invoke({509, "Show Fail - No ads to show"}); });
        return;
    }
    // Taken at the call, so outcomes follow the order of shows. A show with nothing ready has
    // returned above and used none.
    AdOutcome o = NextShow(rewardedShows);
    // No event at all, and the video stays ready. A Failed show keeps it too; only one that opens
    // spends it.
    if (o == AdOutcome::TimeOut) return;
    Later([this, o, placement] {
        if (o == AdOutcome::Failed) {
            onRewardedVideoShowFailed.Invoke({520, "Show Fail - Ad failed to play"});
            return;
        }
        // Must drop before FetchRewarded below, which does nothing while a video counts as ready.
        rewardedReady_ = false;
        onRewardedVideoOpened.Invoke();
        onRewardedVideoAvailabilityChanged.Invoke(false);
        ImpressionData d = impression;
        d.placement = placement;
        onImpression.Invoke(d);
        // The reward arrives between opened and closed, and only for Completed.
        if (o == AdOutcome::Completed) onRewardedVideoRewarded.Invoke(placement);
        onRewardedVideoClosed.Invoke();
        FetchRewarded();
    });
}

void LocalAdMediation::LoadInterstitial() {
    Record("LoadInterstitial");
    AdLoadOutcome o = NextLoad(interstitialLoads);
    if (o == AdLoadOutcome::NoReply) return;
    Later([this, o] {
        // A load that fails also clears an ad that was ready before.
        interstitialReady_ = o == AdLoadOutcome::Loaded;
        if (interstitialReady_)
            onInterstitialReady.Invoke();
        else
            onInterstitialLoadFailed.Invoke({510, "Load Fail - No fill"});
    });
}

bool LocalAdMediation::IsInterstitialReady() {
    return interstitialReady_;
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
    Record("ShowInterstitial", {placement});
    if (!interstitialReady_) {
        Later([this] { onInterstitialShowFailed.Invoke({509, "Show Fail - No ads to show"}); });
        return;
    }
    AdOutcome o = NextShow(interstitialShows);
    if (o == AdOutcome::TimeOut) return;
    // Spent at the call, unlike a rewarded video: a second show before the answer is refused, and
    // even a failed show needs a new LoadInterstitial.
    interstitialReady_ = false;
    Later([this, o, placement] {
        if (o == AdOutcome::Failed) {
            onInterstitialShowFailed.Invoke({520, "Show Fail - Ad failed to play"});
            return;
        }
        onInterstitialOpened.Invoke();
        onInterstitialShowSucceeded.Invoke();
        ImpressionData d = impression;
        d.adUnit = "interstitial";
        d.placement = placement;
        onImpression.Invoke(d);
        onInterstitialClosed.Invoke();
    });
}

void LocalAdMediation::LoadBanner(BannerPosition position, const std::string& size) {
    Record("LoadBanner", {Name(position), size});
    Later([this] {
        // Read when the answer runs, not when LoadBanner was called. A loaded banner is visible at
        // once, without DisplayBanner.
        if (bannerLoads) {
            bannerLoaded_ = bannerVisible_ = true;
            onBannerLoaded.Invoke();
        } else {
            onBannerLoadFailed.Invoke({606, "Load Fail - No fill"});
        }
    });
}

void LocalAdMediation::DisplayBanner() {
    Record("DisplayBanner");
    // Hiding keeps the banner loaded, so this can bring it back; after DestroyBanner it takes
    // another successful load.
    if (bannerLoaded_) bannerVisible_ = true;
}

void LocalAdMediation::HideBanner() {
    Record("HideBanner");
    bannerVisible_ = false;
}

void LocalAdMediation::DestroyBanner() {
    Record("DestroyBanner");
    bannerLoaded_ = bannerVisible_ = false;
}

}  // namespace engine
