/*
 * Trades a rewarded ad for the weapons of a qualified offer. A completed ad moves the saved state
 * from GetQualified to GetWeapons and broadcasts it to Free12WeaponCtrl, while a failed one only
 * makes the button usable again. adLoading keeps a second ad from being requested while one is
 * pending.
 */
#include "merge/FreeGunPanel.h"

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "frame/ComEventCenter.h"
#include "merge/MergeUi.h"
#include "merge/ShowRewardedAd.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/PanelManager.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

using namespace merge::ui;

void FreeGunPanel::Start() {
    Bind<FreeGunPanel>(listeners_, btn_Close.get(), this, [](FreeGunPanel& p) { p.Close(); });
    Bind<FreeGunPanel>(listeners_, btnAd.get(), this, [](FreeGunPanel& p) { p.OnClickAd(); });
}

void FreeGunPanel::OnEnter() {
    PanelBase::OnEnter();
    // An earlier showing may have ended with an ad still pending, so the flag and the button start
    // afresh.
    adLoading = false;
    if (btnAd) btnAd->setInteractable(true);
}

void FreeGunPanel::Close() {
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void FreeGunPanel::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btnAd) btnAd->setInteractable(false);
    engine::Ref<FreeGunPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            // If the panel is gone by the time the ad completes, the reward is still granted,
            // since GrantOffer works on the save data alone.
            if (self) return self->OnAdPlayComplete();
            GrantOffer();
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            if (self->btnAd) self->btnAd->setInteractable(true);
            screens::UITips::ShowNoAds();
        },
        // This offer's ad leaves the interstitial ads' wait as it was.
        false);
}

void FreeGunPanel::GrantOffer() {
    SaveDataCom& s = SaveDataCom::Instance();
    // Only a qualified offer is handed out, once.
    if (s.frew12State() != Free12State::GetQualified) return;
    {
        SaveDataCom::Batch batch;
        s.Setfrew12State(Free12State::GetWeapons);
        s.SetDayGetCount(s.DayGetCount() + 1);
    }
    // Sent after both values are stored, so a listener that reads the save data finds the new
    // state and count.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshFree12Weapon, Free12State::GetWeapons);
}

void FreeGunPanel::OnAdPlayComplete() {
    adLoading = false;
    if (btnAd) btnAd->setInteractable(true);
    GrantOffer();
    Close();
}

ENGINE_COMPONENT_TYPES(FreeGunPanel) {
    engine::ComponentTypes::Define<FreeGunPanel>("FreeGunPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &FreeGunPanel::btn_Close)
        .Field("btnAd", &FreeGunPanel::btnAd);
}
