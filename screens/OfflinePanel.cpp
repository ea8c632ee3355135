/*
 * Pays out offline income and closes its panel. The amount is not stored here: each payout asks
 * through AskIncome and pays through Collect. Close pays it once, OnAdPlayComplete twice after a
 * rewarded ad, and Get three times for diamonds. Each of these ends in Finish, which pops the
 * panel.
 */
#include "screens/OfflinePanel.h"

#include "data/SaveDataCom.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "frame/ComEventCenter.h"
#include "frame/boot/Global.h"
#include "frame/sound/ComAudio.h"
#include "merge/MergeWallet.h"
#include "screens/PanelManager.h"
#include "screens/UIEventListener.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/AdManager.h"
#include "services/JavaDataBase.h"
#include "services/JavaInterface.h"

namespace screens {

namespace {
// The price of three times the offline income.
constexpr int32_t kTripleIncomeDiamonds = 10;

// Income is passed by reference for a handler to fill in. If none answers, the default values are
// returned.
OfflinePanel::Income IncomeNow() {
    OfflinePanel::Income income;
    OfflinePanel::AskIncome.Invoke(income);
    return income;
}
double OfflineMoney() {
    return IncomeNow().money;
}
void AddCoins(double v) {
    OfflinePanel::Collect.Invoke(v);
}
// Pops the panel before announcing it, so listeners run when it has already left the stack.
void Finish(OfflinePanel&) {
    PanelManager::Instance()->PopPanel();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}
}  // namespace

void OfflinePanel::Start() {
    engine::Ref<OfflinePanel> self(this);
    auto call = [self](void (OfflinePanel::*f)()) {
        return [self, f] {
            if (self) (self.get()->*f)();
        };
    };
    // The close button collects as soon as it is pressed down.
    OnMouseDown<OfflinePanel>(listeners_, btn_Close.get(), this, [](OfflinePanel& p) { p.Close(); });
    if (btn_Free) listeners_ += btn_Free->onClick.AddListener(call(&OfflinePanel::OnClickAd));
    if (btn_Get) listeners_ += btn_Get->onClick.AddListener(call(&OfflinePanel::Close));
    // A text supplied with the income takes precedence over the converted amount.
    const Income income = IncomeNow();
    if (text_TotalMoney)
        text_TotalMoney->setText(income.text ? *income.text : Global::CurrencyScaleConversion(income.money));
}

void OfflinePanel::Close() {
    AddCoins(OfflineMoney());
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    Finish(*this);
}

void OfflinePanel::Get() {
    // The diamonds and the tripled income land in one save: a stop in between loses neither.
    {
        // The batch lives until the end of this block, so it covers both the purchase and the
        // payout. An income of 500 costs 10 diamonds and pays 1500.
        SaveDataCom::Batch once;
        // A purchase that does not go through pays nothing and leaves the panel open, so the plain
        // income can still be collected.
        if (merge::MergeWallet::Buy({.diamonds = kTripleIncomeDiamonds}, {}, "offline income tripled") !=
            economy::Outcome::Done)
            return;
        AddCoins(3 * OfflineMoney());
    }
    Finish(*this);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

void OfflinePanel::SetLoading(bool on) {
    // The state is remembered here too, so OnClickAd can refuse a second press even when no
    // adLoadUICtrl is set.
    loadingLook_ = on;
    if (adLoadUICtrl) {
        if (on)
            adLoadUICtrl->OnLoading();
        else
            adLoadUICtrl->OnCancelLoad();
    }
    if (btn_Free) btn_Free->setInteractable(!on);
}

void OfflinePanel::OnClickAd() {
    economy::AdCalls ads = economy::RewardedAd::Active();
    if (!ads.isInitialized || !ads.isInitialized() || loadingLook_ ||
        (adLoadUICtrl && adLoadUICtrl->IsLoading()))
        return;
    // The loading look goes on before the request starts, so an answer that comes during Start can
    // still take it off.
    SetLoading(true);
    engine::Ref<OfflinePanel> self(this);
    economy::AdRequest request;
    request.times = {economy::AdLook::ButtonMarker, 5, 15, false};
    // Closing the panel collected the income already: a late answer pays nothing more.
    request.onResult = [self](bool success) {
        self->SetLoading(false);
        if (success) {
            self->OnAdPlayComplete();
            engine::Messenger::Broadcast("REFRESH_LAST_AD_TIME");
        } else {
            UITips::ShowNoAds();
        }
    };
    request.onGiveUp = [self] {
        self->SetLoading(false);
        UITips::ShowNoAds();
    };
    // A request that is refused at the start must release the button again.
    if (!economy::RewardedAd::Start(*this, std::move(request), ads)) SetLoading(false);
}

void OfflinePanel::OnAdPlayComplete() {
    // This replaces the plain payout of Close and does not add to it: 500 becomes 1000 in all.
    AddCoins(2 * OfflineMoney());
    Finish(*this);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(OfflinePanel) {
    using namespace screens;
    engine::ComponentTypes::Define<OfflinePanel>("OfflinePanel")
        .Base<PanelBase>()
        .Field("btn_Close", &OfflinePanel::btn_Close)
        .Field("btn_Get", &OfflinePanel::btn_Get)
        .Field("btn_Free", &OfflinePanel::btn_Free)
        .Field("text_TotalMoney", &OfflinePanel::text_TotalMoney)
        .Field("adLoadUICtrl", &OfflinePanel::adLoadUICtrl);
}
