/*
 * Shows the offer of more bullets for watching an ad, and hands the player's choice back through
 * two callbacks. Offer builds the panel from its blueprint, stores the callbacks with OnFail and
 * then opens it with OnShow. A press on play passes an AdRequest to RewardedAd, whose grant runs
 * OnPlayAD; closing the panel or a failed result runs Quit. The panel is hidden at the end rather
 * than destroyed, and being active is what makes a grant still valid.
 */
#include "battle/ResurrectionPanel.h"

#include "battle/ReliveAdController.h"
#include "battle/StrengthGainPanel.h"
#include "detail/OfferSteps.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

using battle::detail::SetShown;

ResurrectionPanel* ResurrectionPanel::Offer(std::function<void()> onPlayAD, std::function<void()> quit) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(Path);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    auto* panel = go ? go->GetComponent<ResurrectionPanel>() : nullptr;
    // A missing blueprint and a blueprint without this component both end here. The caller gets
    // null and neither callback has run, so it has to carry on without the offer.
    if (!panel) {
        engine::Debug::LogError("ResurrectionPanel: no blueprint for " + Path);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    engine::Debug::Log("match: the revive offer: watch an ad for more shots, or quit");
    panel->OnFail(std::move(onPlayAD), std::move(quit));
    panel->OnShow();
    return panel;
}

void ResurrectionPanel::Start() {
    // Taken once for the label, so a returnOfBullet of 5 reads "+5"; the grant reads the global
    // again for viewBullets.
    deltaBulletCount = Global::returnOfBullet;
    if (text_BulletCount) text_BulletCount->setText("+" + std::to_string(deltaBulletCount));
    if (close) listeners_ += close->onClick.AddListener([this] { OnClose(); });
    if (playAD) listeners_ += playAD->onClick.AddListener([this] { PlayMotivationalAds(); });
}

void ResurrectionPanel::OnFail(std::function<void()> onPlayAD, std::function<void()> quit) {
    OnPlayAD = std::move(onPlayAD);
    Quit = std::move(quit);
}

void ResurrectionPanel::OnShow() {
    gameObject().SetActive(true);
    // Showing the panel again must not leave an older countdown writing to the same text.
    StopAllCoroutines();
    StartCoroutine(CountDown(countDownTime));
    SetShown(btnFlagPlay, true);
    SetShown(btnFlagLoading, false);
}

// From 3 it shows 3, 2, 1 and 0 with three waits between them. It touches only the text: at zero
// the offer stays open.
engine::Routine ResurrectionPanel::CountDown(int from) {
    for (int n = from; n >= 0; --n) {
        if (countDown) countDown->setText(std::to_string(n));
        if (n == 0) break;
        co_yield engine::WaitForSeconds{1.0f};
    }
}

void ResurrectionPanel::PlayMotivationalAds() {
    economy::AdRequest r;
    // The one sequence's watchdog ends an ad that never answers; the provider waits 15 s.
    r.times = {economy::AdLook::TwoObject, 15, 15, false};
    engine::Ref<ResurrectionPanel> self(this);
    // The bullets are the reward: once, and only while the match still waits on this offer.
    r.grant = [self] {
        if (!self || !self->gameObject().activeInHierarchy()) return;
        if (self->OnPlayAD) self->OnPlayAD();
        if (self->viewBullets) self->viewBullets->setText(std::to_string(Global::returnOfBullet));
        engine::Messenger::Broadcast(std::string("REFRESH_LAST_AD_TIME"));
    };
    // Logs and hides the panel for success and failure alike, and a failure goes on to run Quit
    // through OnClose. As grant needs the panel active, it has to run before this.
    r.onResult = [self](bool success) {
        if (!self) return;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "FAILURE");
        self->gameObject().SetActive(false);
        if (!success) self->OnClose();
    };
    // Unlike a failed result, giving up keeps the offer open, so the player can try again or close
    // it.
    r.onGiveUp = [self] {
        if (!self) return;
        SetShown(self->btnFlagPlay, true);
        SetShown(self->btnFlagLoading, false);
        screens::UITips::ShowNoAds();
        ++self->noAdTips;
    };
    SetShown(btnFlagPlay, false);
    SetShown(btnFlagLoading, true);
    // A request that didn't start must not leave the loading look on, so the play look comes back.
    if (!economy::RewardedAd::Start(*this, std::move(r))) {
        SetShown(btnFlagPlay, true);
        SetShown(btnFlagLoading, false);
    }
}

// Cancels the ad first and hides the panel before Quit runs, so a grant arriving during or after
// Quit finds it inactive and gives nothing.
void ResurrectionPanel::OnClose() {
    auto ads = economy::RewardedAd::Active();
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    gameObject().SetActive(false);
    if (Quit) Quit();
}

// The three ad offers register together: the match reaches this one, and the screens read the others' types
// with it.
ENGINE_COMPONENT_TYPES(ReviveOffers) {
    // Pairs a name with a member for each field set from outside; request state such as waiting
    // and requestId is left out.
    engine::ComponentTypes::Define<ReliveAdController>("ReliveAdController")
        .Base<engine::Component>()
        .Field("mBtnRelive", &ReliveAdController::mBtnRelive)
        .Field("countDownTime", &ReliveAdController::countDownTime)
        .Field("countDown", &ReliveAdController::countDown)
        .Field("goLoading", &ReliveAdController::goLoading)
        .Field("goPlay", &ReliveAdController::goPlay)
        .Field("btnClose", &ReliveAdController::btnClose);
    // viewBullets is not among the registered fields, and the grant tests it for null before
    // writing to it.
    engine::ComponentTypes::Define<ResurrectionPanel>("ResurrectionPanel")
        .Base<engine::Component>()
        .Field("text_BulletCount", &ResurrectionPanel::text_BulletCount)
        .Field("close", &ResurrectionPanel::close)
        .Field("playAD", &ResurrectionPanel::playAD)
        .Field("btnFlagPlay", &ResurrectionPanel::btnFlagPlay)
        .Field("btnFlagLoading", &ResurrectionPanel::btnFlagLoading)
        .Field("countDown", &ResurrectionPanel::countDown)
        .Field("countDownTime", &ResurrectionPanel::countDownTime);
    engine::ComponentTypes::Define<StrengthGainPanel>("StrengthGainPanel")
        .Base<engine::Component>()
        .Field("btnClose", &StrengthGainPanel::btnClose)
        .Field("btnPlay", &StrengthGainPanel::btnPlay)
        .Field("countDownText", &StrengthGainPanel::countDownText)
        .Field("physicalVaule", &StrengthGainPanel::physicalVaule)
        .Field("btnFlagPlay", &StrengthGainPanel::btnFlagPlay)
        .Field("btnFlagLoading", &StrengthGainPanel::btnFlagLoading);
}
