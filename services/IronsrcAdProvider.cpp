/*
 * Drives banner, interstitial and rewarded ads through the ad mediation SDK. SDK events,
 * subscribed in the constructor, update the state fields that the load and show logic checks. A
 * rewarded request becomes a Wait that Game polls until an ad is loaded and none is showing, or
 * time runs out. If an ad is ready it is shown, and OnRewarded calls the request's callback.
 * showing_ stays true from the show call until EndShow.
 */
#include "services/IronsrcAdProvider.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/services/PlatformServices.h"
#include "frame/Game.h"
#include "services/ServiceSettings.h"

namespace tarnix {

// One rewarded request. The provider and the two polling lambdas share it, and answered makes sure
// that a request replaced or cancelled is not acted on later.
struct IronsrcAdProvider::Wait {
    RewardCallback callback;
    float expiredTime = 0;
    bool answered = false;
};

IronsrcAdProvider::IronsrcAdProvider() {
    sdk_ = &engine::PlatformServices::ads();
    sdk_->SetUserId(engine::PlatformServices::attribution().adid());
    sdk_->Init(ServiceSettings::current().adAppKey, {"interstitial", "rewardedVideo"});
    sdk_->ValidateIntegration();
    sdk_->ShouldTrackNetworkState(true);
    Subscribe();
    initDone = true;
}

// The polling lambdas and the SDK handlers capture this, so both must be stopped before the object
// goes.
IronsrcAdProvider::~IronsrcAdProvider() {
    Game::CancelCall(rewardedCor);
    listeners_.DisconnectAll();
}

void IronsrcAdProvider::Subscribe() {
    engine::AdMediation& s = *sdk_;
    auto keep = [this](auto& event, auto handler) { listeners_ += event.Add(std::move(handler)); };
    keep(s.onBannerLoaded, [this] { bannerState = AdState::Loaded; });
    keep(s.onBannerLoadFailed, [this](const engine::AdError&) { bannerState = AdState::Failure; });
    keep(s.onInterstitialReady, [this] { interstitialState = AdState::Loaded; });
    keep(s.onInterstitialLoadFailed,
         [this](const engine::AdError&) { interstitialState = AdState::Failure; });
    keep(s.onInterstitialShowSucceeded, [this] { interstitialState = AdState::Shown; });
    keep(s.onInterstitialShowFailed, [this](const engine::AdError&) {
        interstitialState = AdState::Failure;
        // Moved to a local first, so a close callback that calls ShowInterstitialAd can store a
        // new callback without replacing the function that is running.
        if (auto close = std::move(interstitialClose_)) close();
    });
    keep(s.onInterstitialClosed, [this] {
        interstitialState = AdState::Close;
        if (auto close = std::move(interstitialClose_)) close();
    });
    keep(s.onRewardedVideoAvailabilityChanged, [this](bool available) {
        if (available) rewardedState = AdState::Loaded;
    });
    keep(s.onRewardedVideoRewarded, [this](const std::string&) { OnRewarded(); });
    keep(s.onRewardedVideoShowFailed, [this](const engine::AdError&) {
        rewardedState = AdState::Failure;
        EndShow();
    });
    keep(s.onRewardedVideoClosed, [this] {
        rewardedState = AdState::Close;
        EndShow();
    });

    // The same handlers by the names a service reporting by name uses.
    RegisterEvent("onRewardedVideoAvailabilityChangedEvent", [this](const std::vector<std::string>& a) {
        if (!a.empty() && (a[0] == "true" || a[0] == "True" || a[0] == "1")) rewardedState = AdState::Loaded;
    });
    RegisterEvent("onRewardedVideoAdRewardedEvent",
                  [this](const std::vector<std::string>&) { OnRewarded(); });
    RegisterEvent("onRewardedVideoAdClosedEvent", [this](const std::vector<std::string>&) {
        rewardedState = AdState::Close;
        EndShow();
    });
    RegisterEvent("onInterstitialAdReadyEvent",
                  [this](const std::vector<std::string>&) { interstitialState = AdState::Loaded; });
    RegisterEvent("onInterstitialAdClosedEvent",
                  [this](const std::vector<std::string>&) { interstitialState = AdState::Close; });
}

void IronsrcAdProvider::OnRewarded() {
    rewardedState = AdState::Shown;
    if (rewardedCallback) rewardedCallback(true, "someitem", 1);
}

// Clearing showing_ lets a request that is waiting behind the current ad go ahead on its next
// check.
void IronsrcAdProvider::EndShow() {
    showing_ = false;
}

void IronsrcAdProvider::CreateBanner() {
    sdk_->LoadBanner(engine::BannerPosition::Bottom, "BANNER");
    bannerState = AdState::Request;
}

void IronsrcAdProvider::DestoryBanner() {
    sdk_->DestroyBanner();
}

void IronsrcAdProvider::SetBannerVisible(bool visible) {
    if (visible)
        sdk_->DisplayBanner();
    else
        sdk_->HideBanner();
}

void IronsrcAdProvider::LoadInterstitialAd() {
    // Skips a second load while one is under way or an ad is ready; after a failure, a show or a
    // close it loads again.
    if (interstitialState == AdState::Request || interstitialState == AdState::Loaded) return;
    sdk_->LoadInterstitial();
    interstitialState = AdState::Request;
}

void IronsrcAdProvider::ShowInterstitialAd(std::function<void()> onClose) {
    interstitialClose_ = std::move(onClose);
    sdk_->ShowInterstitial("DefaultInterstitial");
}

void IronsrcAdProvider::LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) {
    // A newer request replaces a wait under way: the earlier caller hears once that it failed, so no two ads
    // show and no callback is left waiting for nothing.
    if (waiting_ && !waiting_->answered) {
        // Set before the callback runs, so a callback that makes a new request does not get this
        // one answered twice.
        waiting_->answered = true;
        Game::CancelCall(rewardedCor);
        if (waiting_->callback) waiting_->callback(false, "", 0);
    }
    auto wait = std::make_shared<Wait>();
    wait->callback = std::move(rewardCallback);
    // With time() at 100 and a timeout of 5, the wait ends once time() passes 105.
    wait->expiredTime = engine::Time::time() + timeout;
    waiting_ = wait;
    rewardedCor = Game::WaitCallUntil(
        [this, wait] {
            return (HasLoadedRewardedAd() && !showing_) || engine::Time::time() > wait->expiredTime;
        },
        [this, wait] {
            if (wait->answered) return;
            wait->answered = true;
            // A time-out calls nothing back; the caller's watchdog handles it.
            if (!HasLoadedRewardedAd() || showing_) return;
            // Set at this point and not earlier, so that OnRewarded pays the request whose ad is
            // being shown, not one still waiting.
            rewardedCallback = wait->callback;
            showing_ = true;
            sdk_->ShowRewardedVideo(PLACEMENT);
        });
}

void IronsrcAdProvider::CancelRewardedAdLoadAndPlay() {
    if (!rewardedCor) return;
    engine::Debug::LogError("IronsrcAdProvider CancelRewardedAdLoadAndPlay CancelCall");
    Game::CancelCall(rewardedCor);
    rewardedCor = {};
    // The caller hears nothing on cancel; marking the wait keeps a later request from reporting
    // failure to it.
    if (waiting_) waiting_->answered = true;
}

void IronsrcAdProvider::OnApplicationPause(bool isPaused) {
    sdk_->OnApplicationPause(isPaused);
}

}  // namespace tarnix
