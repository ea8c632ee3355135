/*
 * Offers an air drop that is either an income boost or a set of guns, drawn anew on each entry.
 * The draw is kept in ran and mRewardsList until the player pays diamonds for it once or watches
 * an ad for it twice over. Grant reads both, so it has to run before Close, which empties the
 * list. Close also restarts the controller's wait for the next drop. A session number ties each
 * ad's callbacks to the opening that started it.
 */
#include "merge/AirDropPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "RewardsPanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "merge/AirDropPool.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/ShowRewardedAd.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/UITips.h"

using namespace merge::ui;

void AirDropPanel::Start() {
    Bind<AirDropPanel>(listeners_, btn_Close.get(), this, [](AirDropPanel& p) { p.Close(); });
    Bind<AirDropPanel>(listeners_, btn_Get.get(), this, [](AirDropPanel& p) { p.ClickGet(); });
    Bind<AirDropPanel>(listeners_, btn_Ad.get(), this, [](AirDropPanel& p) { p.OnClickAd(); });
    if (goRewardItem) {
        if (!parentContent) parentContent = goRewardItem->transform().parent();
        goRewardItem->SetActive(false);
    }
}

void AirDropPanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the gun list is known from its template.
    if (goRewardItem) {
        if (!parentContent) parentContent = goRewardItem->transform().parent();
        goRewardItem->SetActive(false);
    }
    ++session_;
    // An ad left over from an earlier opening returns early without clearing this flag, so it is
    // reset here together with the button.
    adLoading = false;
    if (btn_Ad) btn_Ad->setInteractable(true);
    RandomGift();
}

void AirDropPanel::RandomGift() {
    Show(goIncomParent.get(), false);
    Show(goRewardWeapons.get(), false);
    ran = GameRandom::Get().Range(0, 2);
    if (ran == 1) {
        SetText(text_Content, "5 Times The Income");
        Show(goIncomParent.get(), true);
    } else {
        SetText(text_Content, "4 Guns");
        GetRandomWeapons();
        Show(goRewardWeapons.get(), true);
    }
}

void AirDropPanel::GetRandomWeapons() {
    mRewardsList.clear();
    ComposeGameController* c = Controller();
    if (c && c->AirDropPool && !c->AirDropPool->airDropDatas.empty()) {
        const auto& rows = c->AirDropPool->airDropDatas;
        // Row 0 serves gun level 1, and levels past the table use its last row: with 12 rows,
        // level 15 gives min(14, 11) = 11. The non-empty check above keeps the clamp's upper bound
        // from falling below 0.
        const int k =
            std::clamp(SaveDataCom::Instance().MaxGunLevel() - 1, 0, static_cast<int>(rows.size()) - 1);
        const auto& row = rows[static_cast<std::size_t>(k)];
        for (int i = 0; i < rewardWeaponCount; ++i) {
            const float r = GameRandom::Get().Range(0.0f, 1.0f);
            // The weight is the share of the first level: at 0.3, a roll of 0.2 gives
            // randomLevel1, while 0.3 or more gives randomLevel2. Each gun rolls separately, so
            // one gift can mix both.
            const int level = row.randomWeight <= r ? row.randomLevel2 : row.randomLevel1;
            mRewardsList.push_back(level - 1);
        }
    }
    CreatRewardItem();
}

void AirDropPanel::CreatRewardItem() {
    // Old tiles go before the early return below, so an empty list also clears the display.
    for (auto& g : shown_)
        if (g) engine::Destroy(g.get());
    shown_.clear();
    ComposeGameController* c = Controller();
    if (mRewardsList.empty() || !goRewardItem || !parentContent || !c || !c->bowsPool) return;
    for (int e : mRewardsList) {
        // Entries that would index outside allBows get no tile, though they stay in mRewardsList.
        if (e - 1 < 0 || e - 1 >= static_cast<int>(c->bowsPool->allBows.size())) continue;
        const auto& bow = c->bowsPool->allBows[static_cast<std::size_t>(e - 1)];
        engine::GameObject* g = engine::Instantiate(goRewardItem.get(), parentContent.get());
        g->transform().setLocalPosition({0, 0, 0});
        SetText(ChildText(g, "Lv"), std::to_string(bow.level));
        // The copied template was switched off on entry, so the copy is switched on once its level
        // text is set.
        g->SetActive(true);
        shown_.emplace_back(g);
    }
}

void AirDropPanel::ClickGet() {
    {
        // The batch spans both the payment and the grant. A refused payment returns with the panel
        // still open and the gift unchanged.
        SaveDataCom::Batch batch;
        if (!Pays({.diamonds = Price}, {}, "merge air drop")) return;
        Grant(1);
    }
    Sound(AudioType::Click);
    Close();
}

void AirDropPanel::OnReceiveReward() {
    Grant(1);
    Close();
}

void AirDropPanel::OnReceiveDouble() {
    Grant(2);
    Close();
}

void AirDropPanel::Grant(int times) {
    SaveDataCom& s = SaveDataCom::Instance();
    SaveDataCom::Batch batch;
    if (ran == 1) {
        // Doubling lengthens the boost rather than raising its rate: times 2 adds 120 seconds to
        // whatever is left, times 1 adds 60.
        s.SetLastIncomeTime(s.LastIncomeTime() + 60.0f * static_cast<float>(times));
        // A rate of 1 becomes 5. At 5 or above it stays put, so a second gift during a boost only
        // adds time.
        if (s.income() < 5) s.Setincome(s.income() + 4);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
        if (ComposeGameController* c = Controller()) c->StartIncomeTime();
        screens::Trace(fmt::format("merge: air drop income x{} for {} s", s.income(), s.LastIncomeTime()));
        return;
    }
    // The whole list is added once per pass, so a doubled gift of 4 guns adds 8.
    for (int t = 0; t < times; ++t)
        for (int e : mRewardsList) s.AddRewardByMode(RewardMode::ParachuterReward, e);
    screens::Trace(
        fmt::format("merge: air drop of {} guns", mRewardsList.size() * static_cast<std::size_t>(times)));
}

void AirDropPanel::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btn_Ad) btn_Ad->setInteractable(false);
    engine::Ref<AirDropPanel> self(this);
    // Captured by value to compare later: an ad started in session 1 finds session 2 after a close
    // and does nothing. The Ref covers the other case, a panel destroyed while the ad ran.
    const int session = session_;
    merge::ShowRewardedAd(
        this,
        [self, session] {
            // The gift drawn for this opening; an ad that ends after the panel closed finds none.
            if (!self || self->session_ != session) return;
            self->adLoading = false;
            self->OnReceiveDouble();
        },
        [self, session] {
            if (!self || self->session_ != session) return;
            self->adLoading = false;
            if (self->btn_Ad) self->btn_Ad->setInteractable(true);
            screens::UITips::ShowNoAds();
        });
}

void AirDropPanel::Close() {
    // Moving on here disowns any ad callback still to come, including a second one from the ad
    // that has just paid out.
    ++session_;
    mRewardsList.clear();
    SaveDataCom::Instance().SetParachuteShowTime(static_cast<int32_t>(merge::UnixNow()));
    if (ComposeGameController* c = Controller()) {
        c->FreshAirDropTime = 60;
        c->OutWaitToAirDrop();
    }
    Sound(AudioType::Click);
    Pop();
}

void AirDropPanel::OnDestroy() {
    mRewardsList.clear();
    // Teardown can also happen without an initialised save, so the show time is written only when
    // there is one.
    if (SaveDataCom::isInitComplete())
        SaveDataCom::Instance().SetParachuteShowTime(static_cast<int32_t>(merge::UnixNow()));
}

ENGINE_COMPONENT_TYPES(AirDropPanel) {
    engine::ComponentTypes::Define<AirDropPanel>("AirDropPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &AirDropPanel::btn_Close)
        .Field("btn_Get", &AirDropPanel::btn_Get)
        .Field("btn_Ad", &AirDropPanel::btn_Ad)
        .Field("text_Content", &AirDropPanel::text_Content)
        .Field("goRewardItem", &AirDropPanel::goRewardItem)
        .Field("goIncomParent", &AirDropPanel::goIncomParent)
        .Field("goRewardWeapons", &AirDropPanel::goRewardWeapons);
}
