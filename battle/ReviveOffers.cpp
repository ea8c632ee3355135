/*
 * Runs three panels that each trade a rewarded ad for something: a revive, more bullets, or a
 * refill through PhysicalContrl. ReliveAdController talks to the ad functions directly and keeps
 * its own request id and watchdog, while ResurrectionPanel and StrengthGainPanel hand an AdRequest
 * with callbacks to RewardedAd::Start. In all three a press switches to a loading look, and an ad
 * that gives up brings the play look back with a tip. Callbacks that may outlive a panel hold a
 * Ref to it and test it before use.
 */
#include "battle/ReviveOffers.h"

#include "battle/BattleRoomManager.h"
#include "battle/PracticeShootView.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "screens/Tips.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "services/RangersAppLog.h"

namespace {

void SetShown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Does nothing when no tips view exists; callers raise noAdTips either way, so that counts
// failures rather than tips seen.
void NoAdsTip() {
    if (screens::UITips* t = screens::UIManager::uiTips.get()) t->PlayAnimation(screens::TipType::NoAds);
}

// The manager is asked for only once it is initialized, so the panels also work without ads set
// up.
void Banner(bool visible) {
    if (tarnix::AdManager::IsInitialized()) tarnix::AdManager::Instance()->SetBannerVisible(visible);
}

}  // namespace

// Listeners are gathered in listeners_, and a button left unset is skipped. The loading look
// starts hidden because PlayMotivationalAds takes a visible goLoading as a request in progress.
void ReliveAdController::Awake() {
    if (mBtnRelive) listeners_ += mBtnRelive->onClick.AddListener([this] { PlayMotivationalAds(); });
    if (btnClose) listeners_ += btnClose->onClick.AddListener([this] { OnClose(); });
    SetShown(goLoading, false);
}

// Has to be called after the object is made: it supplies the view that is told the outcome and
// starts the countdown. The banner it hides comes back in Answer on success and in OnClose
// otherwise.
void ReliveAdController::Show(PracticeShootView* view) {
    Banner(false);
    mView = view;
    if (countDown) countDown->setText(std::to_string(countDownTime));
    mLastUpdate = engine::Time::realtimeSinceStartup();
    isUpdate = true;
}

void ReliveAdController::Update() {
    // Comes before the early return, so a request is still timed out once the countdown has ended.
    Watchdog();
    if (!isUpdate || countDownTime <= 0) return;
    float now = engine::Time::realtimeSinceStartup();
    // A step needs more than one second since the last, and a long frame still takes off just one.
    // After a gap of 3 seconds, 10 becomes 9.
    if (now - mLastUpdate <= 1) return;
    mLastUpdate = now;
    --countDownTime;
    if (countDown) countDown->setText(std::to_string(countDownTime));
    if (countDownTime <= 0) isUpdate = false;
}

// Swaps the two looks and locks the button together, so the request can't be started twice from
// it.
void ReliveAdController::Loading(bool on) {
    SetShown(goLoading, on);
    SetShown(goPlay, !on);
    if (mBtnRelive) mBtnRelive->setInteractable(!on);
}

void ReliveAdController::PlayMotivationalAds() {
    auto ads = economy::RewardedAd::Active();
    if (closed || !ads.isInitialized || !ads.isInitialized() || (goLoading && goLoading->activeSelf()))
        return;
    Loading(true);
    // Each request gets its own number and the answer keeps a copy. If request 1 times out the
    // number moves to 2, a retry takes 3, and a late answer to 1 matches neither.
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
    if (ads.loadAndShowRewardedAd) ads.loadAndShowRewardedAd(answer, kAdWait);
}

// Reached only through the id and waiting checks, so once per request. Failure counts as a refusal
// and goes through OnClose; success must not, as that would report the player dead.
void ReliveAdController::Answer(bool success) {
    Loading(false);
    if (!success) {
        NoAdsTip();
        ++noAdTips;
        OnClose();
        return;
    }
    Banner(true);
    closed = true;
    if (mView) mView->PlayerRelive();
    tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "KP_RELIVE");
    const auto* stage = BattleRoomManager::Instance().stage();
    // Stage 0 is logged when no stage is set.
    RangersAppLog::LogRevive("battle", stage ? stage->id : 0, "ad");
    engine::Destroy(&gameObject());
}

void ReliveAdController::Watchdog() {
    if (!waiting || engine::Time::realtimeSinceStartup() - requestStarted < kAdWait) return;
    auto ads = economy::RewardedAd::Active();
    // Playing time must not count as silence. With kAdWait at 15 and a start at 100, the first
    // check comes at 115; an ad on screen moves the start to 101 and the next check to 116.
    if (ads.isShowing && ads.isShowing()) {
        // On screen: the ad is being watched, look again in a second.
        requestStarted += 1;
        return;
    }
    waiting = false;
    ++requestId;
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    // The panel stays open after a timeout, with the button working again for another try.
    Loading(false);
    NoAdsTip();
    ++noAdTips;
}

void ReliveAdController::OnClose() {
    // Also stops a close after a successful revive, where Answer has already set the flag.
    if (closed) return;
    closed = true;
    waiting = false;
    ++requestId;
    Banner(true);
    auto ads = economy::RewardedAd::Active();
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    if (mView) mView->PlayerRealDead();
    // Puts game time back to normal speed when the player gives up the revive.
    engine::Time::setTimeScale(1);
    engine::Destroy(&gameObject());
}

ResurrectionPanel* ResurrectionPanel::Offer(std::function<void()> onPlayAD, std::function<void()> quit) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(Path);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    auto* panel = go ? go->GetComponent<ResurrectionPanel>() : nullptr;
    if (!panel) {
        engine::Debug::LogError("ResurrectionPanel: no blueprint for " + Path);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    engine::Debug::Log("match: the revive offer: watch an ad for more shots, or quit");
    // The callbacks are stored before the panel opens, so the buttons have them from the start.
    panel->OnFail(std::move(onPlayAD), std::move(quit));
    panel->OnShow();
    return panel;
}

void ResurrectionPanel::Start() {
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
    StopAllCoroutines();
    StartCoroutine(CountDown(countDownTime));
    SetShown(btnFlagPlay, true);
    SetShown(btnFlagLoading, false);
}

engine::Routine ResurrectionPanel::CountDown(int from) {
    for (int n = from; n >= 0; --n) {
        if (countDown) countDown->setText(std::to_string(n));
        // Leaves at zero without another wait; a negative start shows nothing at all.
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
        // A panel already closed or hidden gives no bullets, even if its ad finishes later.
        if (!self || !self->gameObject().activeInHierarchy()) return;
        if (self->OnPlayAD) self->OnPlayAD();
        if (self->viewBullets) self->viewBullets->setText(std::to_string(Global::returnOfBullet));
        engine::Messenger::Broadcast(std::string("REFRESH_LAST_AD_TIME"));
    };
    r.onResult = [self](bool success) {
        if (!self) return;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "FAILURE");
        self->gameObject().SetActive(false);
        // OnClose hides the panel a second time, which changes nothing, and runs Quit. After a
        // success Quit is not called.
        if (!success) self->OnClose();
    };
    r.onGiveUp = [self] {
        if (!self) return;
        SetShown(self->btnFlagPlay, true);
        SetShown(self->btnFlagLoading, false);
        NoAdsTip();
        ++self->noAdTips;
    };
    // The loading look is set before Start, so a callback that runs during Start has the last word
    // on what shows.
    SetShown(btnFlagPlay, false);
    SetShown(btnFlagLoading, true);
    if (!economy::RewardedAd::Start(*this, std::move(r))) {
        SetShown(btnFlagPlay, true);
        SetShown(btnFlagLoading, false);
    }
}

void ResurrectionPanel::OnClose() {
    auto ads = economy::RewardedAd::Active();
    if (ads.cancelRewardedAdLoadAndPlay) ads.cancelRewardedAdLoadAndPlay();
    gameObject().SetActive(false);
    if (Quit) Quit();
}

// Hooks into the PhysicalContrl on the "Global" object, unless one is already set. The handler
// found there is saved and called first by the new one, so whatever listened before keeps getting
// changes. Without a controller the panel still opens but gets no updates.
void StrengthGainPanel::Awake() {
    if (!mPhyValueCtrl)
        if (auto* global = engine::GameObject::Find("Global"))
            mPhyValueCtrl = global->GetComponent<PhysicalContrl>();
    if (mPhyValueCtrl) {
        previous = mPhyValueCtrl->OnChange;
        engine::Ref<StrengthGainPanel> self(this);
        // Keeps its own copy of the old handler rather than reading the member, so passing changes
        // on doesn't depend on the panel being alive.
        mPhyValueCtrl->OnChange = [self, prev = previous](int v, const std::string& text, bool show) {
            if (prev) prev(v, text, show);
            if (self) self->OnCountDown(v, text, show);
        };
    }
}

void StrengthGainPanel::OnDestroy() {
    // Puts back what Awake found, which takes the panel's handler out of the chain. Anything
    // assigned to OnChange since then is replaced as well.
    if (mPhyValueCtrl) mPhyValueCtrl->OnChange = previous;
}

void StrengthGainPanel::Start() {
    if (btnClose) listeners_ += btnClose->onClick.AddListener([this] { OnClickClose(); });
    if (btnPlay) listeners_ += btnPlay->onClick.AddListener([this] { OnClickPLay(); });
    Loading(false);
}

void StrengthGainPanel::Loading(bool on) {
    SetShown(btnFlagPlay, !on);
    SetShown(btnFlagLoading, on);
}

void StrengthGainPanel::OnCountDown(int value, const std::string& countdown, bool show) {
    if (countDownText) {
        countDownText->setText(countdown);
        countDownText->gameObject().SetActive(show);
    }
    if (physicalVaule) physicalVaule->setText(std::to_string(value));
    // The offer is needed only at zero: a change to 1 closes the panel by itself, whether it came
    // from the ad or from elsewhere.
    if (value > 0) engine::Destroy(&gameObject());
}

void StrengthGainPanel::OnClickPLay() {
    economy::AdRequest r;
    // The fake rewarded ad of the only provider never answers; the watchdog ends the wait like any other ad.
    r.times = {economy::AdLook::TwoObject, 10, 10, false};
    r.fake = true;
    // Captures no panel, so the refill is granted even if the panel has gone by then.
    r.grant = [] { PhysicalContrl::Refill(); };
    engine::Ref<StrengthGainPanel> self(this);
    auto close = [self] {
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "HP");
        // The panel may already be gone: a refill that reports a value above zero makes
        // OnCountDown destroy it. The log line is written regardless.
        if (self) engine::Destroy(&self->gameObject());
    };
    // The success flag is ignored, so the panel closes on any result; only giving up leaves it
    // open.
    r.onResult = [close](bool) { close(); };
    r.onGiveUp = [self] {
        if (!self) return;
        self->Loading(false);
        NoAdsTip();
        ++self->noAdTips;
    };
    Loading(true);
    if (!economy::RewardedAd::Start(*this, std::move(r))) Loading(false);
}

void StrengthGainPanel::OnClickClose() {
    auto ads = economy::RewardedAd::Active();
    // Cancels through the fake ad's own function, matching the fake flag set on the request.
    if (ads.cancelFakeRwdAdLoadAndPlay) ads.cancelFakeRwdAdLoadAndPlay();
    engine::DestroyImmediate(&gameObject());
}

// Registers the three panels by name, each with the members that can be filled in from outside. A
// name string has to stay as it is even if its member is renamed, since data that refers to the
// field goes by the string.
ENGINE_COMPONENT_TYPES(ReviveOffers) {
    engine::ComponentTypes::Define<ReliveAdController>("ReliveAdController")
        .Base<engine::Component>()
        .Field("mBtnRelive", &ReliveAdController::mBtnRelive)
        .Field("countDownTime", &ReliveAdController::countDownTime)
        .Field("countDown", &ReliveAdController::countDown)
        .Field("goLoading", &ReliveAdController::goLoading)
        .Field("goPlay", &ReliveAdController::goPlay)
        .Field("btnClose", &ReliveAdController::btnClose);
    engine::ComponentTypes::Define<ResurrectionPanel>("ResurrectionPanel")
        .Base<engine::Component>()
        .Field("text_BulletCount", &ResurrectionPanel::text_BulletCount)
        .Field("close", &ResurrectionPanel::close)
        .Field("playAD", &ResurrectionPanel::playAD)
        .Field("btnFlagPlay", &ResurrectionPanel::btnFlagPlay)
        .Field("btnFlagLoading", &ResurrectionPanel::btnFlagLoading)
        .Field("countDown", &ResurrectionPanel::countDown)
        .Field("countDownTime", &ResurrectionPanel::countDownTime);
    // mPhyValueCtrl is not registered here, which is why Awake looks it up.
    engine::ComponentTypes::Define<StrengthGainPanel>("StrengthGainPanel")
        .Base<engine::Component>()
        .Field("btnClose", &StrengthGainPanel::btnClose)
        .Field("btnPlay", &StrengthGainPanel::btnPlay)
        .Field("countDownText", &StrengthGainPanel::countDownText)
        .Field("physicalVaule", &StrengthGainPanel::physicalVaule)
        .Field("btnFlagPlay", &StrengthGainPanel::btnFlagPlay)
        .Field("btnFlagLoading", &StrengthGainPanel::btnFlagLoading);
}
