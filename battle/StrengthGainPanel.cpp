/*
 * Offers the player a refill of strength in return for a rewarded ad, and shows the countdown to
 * the next point meanwhile. Awake hooks into the change callback of the strength counter, and
 * OnCountDown closes the panel as soon as a point is there. The play button starts an ad request
 * whose callbacks either refill and close or return the panel to its first state.
 */
#include "battle/StrengthGainPanel.h"

#include "detail/OfferSteps.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

using battle::detail::SetShown;

void StrengthGainPanel::Awake() {
    if (!mPhyValueCtrl)
        if (auto* global = engine::GameObject::Find("Global"))
            mPhyValueCtrl = global->GetComponent<PhysicalContrl>();
    if (mPhyValueCtrl) {
        // The earlier handler is saved, still called first by the new one, and put back in
        // OnDestroy, so other listeners keep getting changes. It runs first because OnCountDown
        // may destroy this panel.
        previous = mPhyValueCtrl->OnChange;
        // The counter can outlive the panel, so the callback checks a reference instead of using a
        // bare this.
        engine::Ref<StrengthGainPanel> self(this);
        mPhyValueCtrl->OnChange = [self, prev = previous](int v, const std::string& text, bool show) {
            if (prev) prev(v, text, show);
            if (self) self->OnCountDown(v, text, show);
        };
    }
}

void StrengthGainPanel::OnDestroy() {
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
    // With strength above 0 the offer has no purpose any more, whether the point came from waiting
    // or from an ad.
    if (value > 0) engine::Destroy(&gameObject());
}

void StrengthGainPanel::OnClickPLay() {
    economy::AdRequest r;
    // The fake rewarded ad of the only provider never answers; the watchdog ends the wait like any other ad.
    r.times = {economy::AdLook::TwoObject, 10, 10, false};
    r.fake = true;
    r.grant = [] { PhysicalContrl::Refill(); };
    engine::Ref<StrengthGainPanel> self(this);
    auto close = [self] {
        // Logged before the check on the panel, so the ad is counted even if the panel is gone by
        // then.
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "HP");
        if (self) engine::Destroy(&self->gameObject());
    };
    // The result flag is ignored: either outcome logs and closes. The refill itself is left to
    // grant.
    r.onResult = [close](bool) { close(); };
    r.onGiveUp = [self] {
        if (!self) return;
        self->Loading(false);
        screens::UITips::ShowNoAds();
        ++self->noAdTips;
    };
    // Switched on before Start, so that a refused start can simply switch it back.
    Loading(true);
    if (!economy::RewardedAd::Start(*this, std::move(r))) Loading(false);
}

void StrengthGainPanel::OnClickClose() {
    // The waiting fake ad is cancelled before the panel that started it is destroyed.
    auto ads = economy::RewardedAd::Active();
    if (ads.cancelFakeRwdAdLoadAndPlay) ads.cancelFakeRwdAdLoadAndPlay();
    engine::DestroyImmediate(&gameObject());
}
