/*
 * Runs the panel that pays daily gold for watching rewarded ads. Start wires the buttons, collects
 * the step items and draws them from todayCount in the saved config. PlayAds hands RewardedAd a
 * request whose grant does the paying and whose other callbacks only update the panel, redrawing
 * the steps after a success. Show hides the ad banner and CloseUI brings it back before destroying
 * the panel.
 */
#include "economy/DailyGoldAdController.h"

#include <fmt/format.h>

#include "data/SaveManager.h"
#include "economy/KPAdManager.h"
#include "economy/RewardedAd.h"
#include "economy/WeaponRules.h"
#include "engine/ComponentTypes.h"
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace {
// Called as economy::Show inside the class, because the member function Show hides this helper
// there.
void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
}  // namespace

void DailyGoldAdController::Start() {
    engine::Ref<DailyGoldAdController> me(this);
    if (btnAd)
        listeners_ += btnAd->onClick.AddListener([me] {
            if (me) me->PlayAds();
        });
    if (btnClose)
        listeners_ += btnClose->onClick.AddListener([me] {
            if (me) me->CloseUI();
        });
    // Has to be filled before RefreshDailyGold, which takes the position in this list as the step
    // number.
    if (itemCtrls.empty())
        for (auto* c : gameObject().GetComponentsInChildren<DailyGoldItemCtrl>(true))
            itemCtrls.emplace_back(c);
    RefreshDailyGold();
    economy::Show(goPlay, true);
    economy::Show(goLoading, false);
}

void DailyGoldAdController::Show() {
    tarnix::AdManager::Instance()->SetBannerVisible(false);
}

// Steps below todayCount are done, the one equal to it is current and later ones are neither. With
// a count of 2, items 0 and 1 are done, item 2 is current and the bar stands at 2 * 0.25 = 0.5.
void DailyGoldAdController::RefreshDailyGold() {
    const int n = morlen::SaveManager::Instance()->globalConfig.todayCount;
    for (int i = 0; i < static_cast<int>(itemCtrls.size()); ++i)
        if (itemCtrls[i]) itemCtrls[i]->InitData(i, i == n, i < n);
    barValue = static_cast<float>(n) * 0.25f;
    if (slider) slider->SetValueWithoutNotify(barValue);
}

void DailyGoldAdController::PlayAds() {
    // An active goLoading means a request is still running, so a further call is ignored.
    if (!morlen::KPAdManager::Instance()->CanPlayTodayGoldAD() || Shown(goLoading)) return;
    noAdTipShown = false;
    auto ready = [this](bool loading) {
        economy::Show(goLoading, loading);
        economy::Show(goPlay, !loading);
        if (btnAd) btnAd->setInteractable(!loading);
    };
    AdRequest r;
    r.times = TimesOf("DailyGoldAdController");
    // The coins and the day's count are the reward: once, also after the panel closed.
    r.grant = [] {
        // Collecting comes before logging, so the logged tag carries the count as CollectDailyGold
        // leaves it.
        CollectDailyGold();
        tarnix::PmzExt::LogRewardedAd(
            tarnix::Pmz::instance(),
            fmt::format("{}_{}", Tag, morlen::SaveManager::Instance()->globalConfig.todayCount));
    };
    r.onResult = [this, ready](bool success) {
        ready(false);
        if (!success) {
            noAdTipShown = true;
            screens::UITips::ShowNoAds();
            return;
        }
        lastTag = fmt::format("{}_{}", Tag, morlen::SaveManager::Instance()->globalConfig.todayCount);
        RefreshDailyGold();
    };
    r.onGiveUp = [this, ready] {
        ready(false);
        noAdTipShown = true;
        screens::UITips::ShowNoAds();
    };
    // Switched on before Start, so that a callback arriving during Start has the last word on the
    // buttons. If Start refuses the request, the panel goes back to its play state.
    ready(true);
    if (!RewardedAd::Start(*this, std::move(r))) ready(false);
}

void DailyGoldAdController::CloseUI() {
    tarnix::AdManager::Instance()->SetBannerVisible(true);
    engine::Destroy(&gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(DailyGoldAdController) {
    using namespace economy;
    engine::ComponentTypes::Define<DailyGoldAdController>("DailyGoldAdController")
        .Base<engine::Component>()
        .Field("btnAd", &DailyGoldAdController::btnAd)
        .Field("btnClose", &DailyGoldAdController::btnClose)
        .Field("slider", &DailyGoldAdController::slider)
        .Field("goLoading", &DailyGoldAdController::goLoading)
        .Field("goPlay", &DailyGoldAdController::goPlay);
}
