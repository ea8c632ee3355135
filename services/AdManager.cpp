/*
 * Forwards ad requests to one replaceable provider held by the singleton, with a saved switch in
 * front of the banner and interstitial operations. While no provider is installed, commands do
 * nothing and queries answer Nil, false or 0. Rewarded and fake rewarded ads pass through whatever
 * the switch says. Init has to install a provider before an ad can be shown, and Reset drops it
 * again.
 */
#include "services/AdManager.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "services/AdProvider.h"
#include "services/RangersAppLog.h"

namespace tarnix {

// Read from the preferences on each call, so a change counts from the next request on; a missing
// key means off.
bool AdManager::NoForcedAds() {
    return engine::PlayerPrefs::GetInt(NO_FORCED_ADS_KEY, 0) != 0;
}

void AdManager::setNoForcedAds(bool on) {
    engine::PlayerPrefs::SetInt(NO_FORCED_ADS_KEY, on ? 1 : 0);
}

// True also means that the provider exists, so a caller that has checked this may use adProvider()
// without a null check.
bool AdManager::IsInitialized() {
    AdProvider* p = Instance()->adProvider();
    return p && p->IsSdkInitialized();
}

// The forced-ad operations are blocked by the switch; everything else is forwarded when a provider exists.
AdState AdManager::bannerState() const {
    // Looks like a banner already asked for, so a caller that creates one on Nil or Failure leaves
    // it alone.
    if (NoForcedAds()) return AdState::Request;
    return adProvider_ ? adProvider_->GetBannerState() : AdState::Nil;
}

void AdManager::CreateBanner() {
    if (!NoForcedAds() && adProvider_) adProvider_->CreateBanner();
}

void AdManager::DestoryBanner() {
    // Not held back by the switch: a banner put up earlier can still be removed once forced ads
    // are off.
    if (adProvider_) adProvider_->DestoryBanner();
}

void AdManager::SetBannerVisible(bool visible) {
    // The switch wins over the caller: with forced ads off, a request to show becomes a request to
    // hide.
    if (adProvider_) adProvider_->SetBannerVisible(visible && !NoForcedAds());
}

AdState AdManager::interstitialAdState() const {
    if (NoForcedAds()) return AdState::Nil;
    return adProvider_ ? adProvider_->GetInterstitialAdState() : AdState::Nil;
}

void AdManager::LoadInterstitialAd() {
    if (NoForcedAds() || !adProvider_) return;
    RangersAppLog::LogAdRequest(INTERSTITIAL_AD, AD_CODE_ID);
    adProvider_->LoadInterstitialAd();
}

void AdManager::ShowInterstitialAd(std::function<void()> onClose) {
    if (NoForcedAds() || !adProvider_) return;
    RangersAppLog::LogAdShow(INTERSTITIAL_AD, "", "", 0, AD_CODE_ID, "");
    adProvider_->ShowInterstitialAd(std::move(onClose));
}

bool AdManager::HasLoadedRewardedAd() const {
    return adProvider_ && adProvider_->HasLoadedRewardedAd();
}

void AdManager::LoadRewardedAd() {
    if (adProvider_) adProvider_->LoadRewardedAd();
}

void AdManager::LoadAndShowRewardedAd(AdProvider::RewardCallback rewardCallback, float timeout) {
    if (!adProvider_) return;
    // The ad funnel of the app log: the player's press, the request sent, and the ad watched.
    RangersAppLog::LogAdBtnClick(REWARDED_AD, "", "", 0, AD_CODE_ID);
    RangersAppLog::LogAdSend(REWARDED_AD, AD_CODE_ID, "");
    adProvider_->LoadAndShowRewardedAd(
        [callback = std::move(rewardCallback)](bool success, const std::string& label, int amount) {
            // A show is logged only for a successful ad, while the caller's callback hears of both
            // outcomes.
            if (success) RangersAppLog::LogAdShow(REWARDED_AD, "", label, 0, AD_CODE_ID, "");
            if (callback) callback(success, label, amount);
        },
        timeout);
}

void AdManager::CancelRewardedAdLoadAndPlay() {
    if (adProvider_) adProvider_->CancelRewardedAdLoadAndPlay();
}

bool AdManager::HasLoadedFakeRwdAd() const {
    return adProvider_ && adProvider_->HasLoadedFakeRwdAd();
}

void AdManager::LoadFakeRwdAd() {
    if (adProvider_) adProvider_->LoadFakeRwdAd();
}

void AdManager::LoadAndShowFakeRwdAd(AdProvider::FakeRewardCallback fakeRwdCallback, float timeout) {
    if (adProvider_) adProvider_->LoadAndShowFakeRwdAd(std::move(fakeRwdCallback), timeout);
}

void AdManager::CancelFakeRwdAdLoadAndPlay() {
    if (adProvider_) adProvider_->CancelFakeRwdAdLoadAndPlay();
}

float AdManager::LastAdClosedTime() const {
    return adProvider_ ? adProvider_->LastAdClosedTime() : 0.0f;
}

void AdManager::Init(std::shared_ptr<AdProvider> provider) {
    // The provider holds the engine's ad service, which a reset of the engine replaces: it goes too.
    static bool hooked = false;
    // Init may run again with another provider; the flag keeps the reset hook to a single
    // registration.
    if (!hooked) {
        hooked = true;
        engine::Application::AddResetHook([] { Reset(); });
    }
    adProvider_ = std::move(provider);
}

void AdManager::Reset() {
    // Gives up only the manager's share of the provider; another holder of the shared pointer
    // keeps it alive.
    Instance()->adProvider_.reset();
    AdEnable = true;
}

}  // namespace tarnix
