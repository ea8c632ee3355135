/*
 * Offers two guns for one waiting space: closing the panel keeps the left one, while paying
 * diamonds or watching an ad gives the right one. All three ways go through Place, which clears
 * open_ and occuedSpace and so succeeds at most once per opening. session_ changes on each opening
 * and each placement, which lets an ad callback recognise that its offer has ended.
 */
#include "merge/LevelUpPanel.h"

#include <fmt/format.h>

#include <string>

#include "RewardsPanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/ShowRewardedAd.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/UIEventListener.h"
#include "screens/UITips.h"

using namespace merge::ui;

void LevelUpPanel::Start() {
    // Each button acts as soon as it is pressed down.
    using screens::OnMouseDown;
    OnMouseDown<LevelUpPanel>(listeners_, btn_Close.get(), this, [](LevelUpPanel& p) { p.Close(); });
    OnMouseDown<LevelUpPanel>(listeners_, btn_Get.get(), this, [](LevelUpPanel& p) { p.ClickGet(); });
    OnMouseDown<LevelUpPanel>(listeners_, btn_Free.get(), this, [](LevelUpPanel& p) { p.OnClickAd(); });
}

void LevelUpPanel::OnEnter() {
    PanelBase::OnEnter();
    // A new number makes ad callbacks from an earlier opening return without effect.
    ++session_;
    open_ = true;
    // A callback from an ended session returns before it resets the loading state, so that has to
    // be done here.
    SetAdLoading(false);
    if (btn_Free) btn_Free->setInteractable(true);
    if (!bowsPool)
        if (ComposeGameController* c = Controller()) bowsPool = c->bowsPool;
    SetData();
}

void LevelUpPanel::SetData() {
    ComposeGameController* c = Controller();
    if (!c || !bowsPool) return;
    auto side = [&](int id, const engine::Ref<engine::Text>& lv, const engine::Ref<engine::Text>& name) {
        // The id is an index into allBows; one outside the list leaves both texts as they were.
        if (id < 0 || id >= static_cast<int>(bowsPool->allBows.size())) return;
        const auto& b = bowsPool->allBows[static_cast<std::size_t>(id)];
        SetText(lv, "Lv." + std::to_string(b.level));
        SetText(name, b.name);
    };
    side(c->LeftId, text_LeftLv, text_LeftName);
    side(c->RightId, text_RightLv, text_RightName);
}

// Returns false, with nothing changed, when the offer has ended or there is no controller or
// waiting space. Callers that get false must not pop the panel on its account.
bool LevelUpPanel::Place(int id, bool asBox) {
    ComposeGameController* c = Controller();
    if (!open_ || !c || !c->occuedSpace) return false;
    // The offer is ended before the gun is added, so a call that comes back here during the
    // broadcast or AddBow gets false instead of placing a second gun.
    open_ = false;
    ++session_;
    // The space is copied first because the controller's reference is cleared on the next line and
    // the target is still needed below.
    engine::Ref<engine::Transform> space = c->occuedSpace;
    c->occuedSpace = nullptr;
    if (asBox)
        ComEventCenter::Broadcast(ComEventTypeEnum::AddItemWithBox, id, &space->gameObject(),
                                  static_cast<int>(CompoundInterface::BowsManager::PackageType::BoxMoodAdd));
    else if (c->bowsManager)
        c->bowsManager->AddBow(id, space.get(), true);
    screens::Trace(fmt::format("merge: level-up panel placed level {}{}", id + 1, asBox ? " in a box" : ""));
    return true;
}

void LevelUpPanel::Close() {
    ComposeGameController* c = Controller();
    // Without a controller the arguments do not matter, since Place then returns false. The pop
    // depends on its result, so a second press after a placement does not pop again.
    if (!Place(c ? c->LeftId : 0, c && c->isStoreBuy)) return;
    Sound(AudioType::Click);
    Pop();
}

void LevelUpPanel::ClickGet() {
    SaveDataCom& s = SaveDataCom::Instance();
    ComposeGameController* c = Controller();
    if (!open_ || !c || s.DiamondNum() <= 2) return;
    {
        // Payment and placement share one batch. Payment comes first, so a refused one returns
        // with the offer still open and the left gun still to be had.
        SaveDataCom::Batch batch;
        if (!Pays({.diamonds = Price}, {}, "merge level up")) return;
        Place(c->RightId, false);
    }
    Sound(AudioType::Click);
    Pop();
}

void LevelUpPanel::SetAdLoading(bool on) {
    adLoading = on;
    if (!adLoadUICtrl) return;
    if (on)
        adLoadUICtrl->OnLoading();
    else
        adLoadUICtrl->OnCancelLoad();
}

void LevelUpPanel::OnClickAd() {
    if (adLoading || !open_) return;
    SetAdLoading(true);
    if (btn_Free) btn_Free->setInteractable(false);
    engine::Ref<LevelUpPanel> self(this);
    // The number is copied into both callbacks. If the ad starts in session 5 and the player buys
    // meanwhile, Place raises session_ to 6 and the late callback no longer matches.
    const int session = session_;
    merge::ShowRewardedAd(
        this,
        [self, session] {
            // The offer ended meanwhile (kept or bought): its space holds a gun already.
            if (!self || self->session_ != session) return;
            self->OnAdPlayComplete();
        },
        [self, session] {
            // A late failure must not enable the button or show a tip over a newer offer that may
            // have its own ad loading.
            if (!self || self->session_ != session) return;
            self->SetAdLoading(false);
            if (self->btn_Free) self->btn_Free->setInteractable(true);
            screens::UITips::ShowNoAds();
        });
}

void LevelUpPanel::OnAdPlayComplete() {
    SetAdLoading(false);
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
    ComposeGameController* c = Controller();
    // The right gun goes straight onto the space without a box, and the panel is popped only if it
    // was really placed.
    if (!c || !Place(c->RightId, false)) return;
    Pop();
}

ENGINE_COMPONENT_TYPES(LevelUpPanel) {
    engine::ComponentTypes::Define<LevelUpPanel>("LevelUpPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &LevelUpPanel::btn_Close)
        .Field("btn_Get", &LevelUpPanel::btn_Get)
        .Field("btn_Free", &LevelUpPanel::btn_Free)
        .Field("text_Diamond", &LevelUpPanel::text_Diamond)
        .Field("LeftImage", &LevelUpPanel::LeftImage)
        .Field("RightImage", &LevelUpPanel::RightImage)
        .Field("text_LeftName", &LevelUpPanel::text_LeftName)
        .Field("text_RightName", &LevelUpPanel::text_RightName)
        .Field("text_LeftLv", &LevelUpPanel::text_LeftLv)
        .Field("text_RightLv", &LevelUpPanel::text_RightLv)
        .Field("adLoadUICtrl", &LevelUpPanel::adLoadUICtrl);
}
