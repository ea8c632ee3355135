/*
 * Offers a revive in exchange for a rewarded ad and reports the outcome to the PracticeShootView
 * given to Show. A press starts a request, which ends through its answer, through Watchdog when
 * none comes in time, or through OnClose. A success calls PlayerRelive, a failed answer or the
 * close button calls PlayerRealDead, and both endings destroy the object. The closed flag keeps
 * the two endings apart, while requestId and waiting pick out the one answer that still counts.
 */
#include "battle/ReliveAdController.h"

#include "battle/BattleRoomManager.h"
#include "battle/PracticeShootView.h"
#include "detail/OfferSteps.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/AlertTips.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "services/RangersAppLog.h"

using battle::detail::SetShown;

namespace {

void Banner(bool visible) {
    if (tarnix::AdManager::IsInitialized()) tarnix::AdManager::Instance()->SetBannerVisible(visible);
}

}  // namespace

void ReliveAdController::Awake() {
    if (mBtnRelive) listeners_ += mBtnRelive->onClick.AddListener([this] { PlayMotivationalAds(); });
    if (btnClose) listeners_ += btnClose->onClick.AddListener([this] { OnClose(); });
    SetShown(goLoading, false);
}

void ReliveAdController::Show(PracticeShootView* view) {
    Banner(false);
    mView = view;
    if (countDown) countDown->setText(std::to_string(countDownTime));
    mLastUpdate = engine::Time::realtimeSinceStartup();
    isUpdate = true;
}

void ReliveAdController::Update() {
    Watchdog();
    // Reaching zero only ends the count: the panel stays open and its buttons still work.
    if (!isUpdate || countDownTime <= 0) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now - mLastUpdate <= 1) return;
    mLastUpdate = now;
    --countDownTime;
    if (countDown) countDown->setText(std::to_string(countDownTime));
    if (countDownTime <= 0) isUpdate = false;
}

void ReliveAdController::Loading(bool on) {
    SetShown(goLoading, on);
    SetShown(goPlay, !on);
    if (mBtnRelive) mBtnRelive->setInteractable(!on);
}

void ReliveAdController::PlayMotivationalAds() {
    auto ads = economy::RewardedAd::Active();
    // goLoading doubles as the busy flag: while it shows, another press starts nothing.
    if (closed || !ads.isInitialized || !ads.isInitialized() || (goLoading && goLoading->activeSelf()))
        return;
    Loading(true);
    int id = ++requestId;
    waiting = true;
    requestStarted = engine::Time::realtimeSinceStartup();
    engine::Ref<ReliveAdController> self(this);
    // Only the answer to the request still waited for counts: one after the watchdog, or after the panel
    // closed, is dropped.
    auto answer = [self, id](bool success, const std::string&, int) {
        if (!self || self->requestId != id || !self->waiting) return;
        self->waiting = false;
        self->Answer(success);
    };
    // If there is no load function the request still counts as waiting, and Watchdog ends it after
    // kAdWait.
    if (ads.loadAndShowRewardedAd) ads.loadAndShowRewardedAd(answer, kAdWait);
}

void ReliveAdController::Answer(bool success) {
    Loading(false);
    if (!success) {
        screens::UITips::ShowNoAds();
        ++noAdTips;
        OnClose();
        return;
    }
    Banner(true);
    // Set before the view is told, so a later OnClose returns at once and PlayerRealDead can't
    // follow PlayerRelive.
    closed = true;
    if (mView) mView->PlayerRelive();
    tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "KP_RELIVE");
    const auto* stage = BattleRoomManager::Instance().stage();
    RangersAppLog::LogRevive("battle", stage ? stage->id : 0, "ad");
    engine::Destroy(&gameObject());
}

void ReliveAdController::Watchdog() {
    if (!waiting || engine::Time::realtimeSinceStartup() - requestStarted < kAdWait) return;
    auto ads = economy::RewardedAd::Active();
    if (ads.isShowing && ads.isShowing()) {
        // On screen: the ad is being watched, look again in a second.
        requestStarted += 1;
        return;
    }
    waiting = false;
    // The new id and the cleared flag come before the cancel, so an answer delivered from inside
    // that call is already stale.
    ++requestId;
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    Loading(false);
    screens::UITips::ShowNoAds();
    ++noAdTips;
}

void ReliveAdController::OnClose() {
    if (closed) return;
    // A failed Answer comes through here as well as the close button, and the flag lets just the
    // first caller report the death.
    closed = true;
    waiting = false;
    ++requestId;
    Banner(true);
    auto ads = economy::RewardedAd::Active();
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    if (mView) mView->PlayerRealDead();
    engine::Time::setTimeScale(1);
    engine::Destroy(&gameObject());
}
