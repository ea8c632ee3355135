/*
 * Runs the lucky wheel: a spin is paid for with diamonds or with a rewarded ad, one of six prizes
 * is drawn, the wheel turns to it and the prize is granted. Both buttons lead to Rotate, which
 * fixes the result in whtchReward before Turn animates it, and GetReward pays when the turning
 * ends. The saved ad count holds the views already used, and a countdown gives them back one per
 * coolTime from a saved time stamp. CheckFreeAdCount brings that record up to date and restarts
 * the countdown, so code that moves the stamp must stop the old routine first.
 */
#include "merge/RotateWheelPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "game/GameRandom.h"
#include "merge/AirDropPool.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/GoldOutputController.h"
#include "merge/LuckyWheelData.h"
#include "merge/LuckyWheelPool.h"
#include "merge/MergeWallet.h"
#include "merge/RewardPanel.h"
#include "merge/ShowRewardedAd.h"
#include "screens/PanelManager.h"
#include "screens/UITips.h"

// Works out how many used ad views remain after the time that has passed. With a coolTime of 100,
// a count of 3, a stamp of 1000 and a now of 1250, two whole periods have passed: the count drops
// to 1, the stamp moves to 1200 and the countdown is 50. Nothing is saved here; CheckFreeAdCount
// does that.
RotateWheelPanel::FreeCount RotateWheelPanel::Returned(int count, std::int64_t stamp, std::int64_t now) {
    FreeCount r{std::clamp(count, 0, maxFreeGetTime), stamp, 0};
    if (r.count < 1) return r;
    std::int64_t e = now - stamp;
    if (e < 0) e = 0;  // a clock set back waits a whole period from the stamp
    std::int64_t periods = e / coolTime;
    r.count = static_cast<int>(std::max<std::int64_t>(0, r.count - periods));
    // The stamp moves by whole periods and not to now, so the part of a period already waited
    // still counts.
    r.stamp = stamp + periods * coolTime;
    if (r.count > 0) r.countdown = static_cast<int>(coolTime - (e % coolTime));
    return r;
}

// Picks a row by running total: with probabilities 10, 20 and 70, an r of 25 passes over 10 and
// stops at 30, giving index 1. If the rows add up to less than r, or there are none, the previous
// result is returned.
int RotateWheelPanel::Draw(const std::vector<CompoundInterface::LuckyWheelData>& rows, int r, int previous) {
    int total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        total += rows[i].probability;
        if (total >= r) return static_cast<int>(i);
    }
    return previous;
}

// Formats seconds as hours, minutes and seconds, so 3725 gives 01:02:05; negative input shows as
// zero.
std::string RotateWheelPanel::Clock(int t) {
    if (t < 0) t = 0;
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60);
}

void RotateWheelPanel::Start() {
    CompoundInterface::EnsureTables();
    LuckyPool = engine::Resources::Load<CompoundInterface::LuckyWheelPool>("Data/LuckyWheelPool");
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &RotateWheelPanel::Close));
    engine::Ref<RotateWheelPanel> self(this);
    if (btn_Get)
        listeners_ += btn_Get->onClick.AddListener([self] {
            if (self) self->Rotate(false);
        });
    if (btn_Free) listeners_ += btn_Free->onClick.AddListener(Call(this, &RotateWheelPanel::OnClickAd));
    for (auto* b : {btn_CloseReward.get(), btn_GeteReward.get()})
        if (b) listeners_ += b->onClick.AddListener(Call(this, &RotateWheelPanel::CloseRewardPanel));
    if (Wheel && LuckyPool) {
        // Both bounds are needed, since the wheel may have more sectors than the table has rows,
        // or fewer.
        for (int i = 0;
             i < Wheel->transform().childCount() && i < static_cast<int>(LuckyPool->luckyWheelDatas.size());
             ++i) {
            engine::Transform* sector = Wheel->transform().GetChild(i);
            if (sector->childCount() > 0)
                if (auto* t = sector->GetChild(0)->gameObject().GetComponent<engine::Text>())
                    t->setText(LuckyPool->luckyWheelDatas[static_cast<std::size_t>(i)].prize);
        }
    }
}

void RotateWheelPanel::OnDisable() {
    // A hidden panel's routines stop: the countdown starts again from the record on the next entry.
    if (countdown_) StopCoroutine(countdown_);
    isCountDown = false;
    countdown_ = {};
}

void RotateWheelPanel::OnEnter() {
    PanelBase::OnEnter();
    // The button is switched off while an ad is loading, so each entry turns it back on.
    if (btn_Free) btn_Free->setInteractable(true);
    mRewardsList.clear();
    CheckFreeAdCount();
}

void RotateWheelPanel::ShowCount() {
    SetText(freeTime, fmt::format("{}/{}", SaveDataCom::Instance().TurntableFreeAdCount(), maxFreeGetTime));
}

void RotateWheelPanel::CheckFreeAdCount() {
    // A running countdown already keeps the record current. Callers that want a fresh start must
    // clear isCountDown first, or this returns without doing anything.
    if (isCountDown) return;
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    SaveDataCom& s = SaveDataCom::Instance();
    // No used views means nothing to wait for, so a full period is shown and no routine is
    // started.
    if (s.TurntableFreeAdCount() < 1) {
        SetText(countDownTime, Clock(coolTime));
        ShowCount();
        return;
    }
    FreeCount r = Returned(s.TurntableFreeAdCount(), s.LastFreeCountUpdateTime(), merge::UnixNow());
    // Each value is written back only when it has changed.
    if (r.stamp != s.LastFreeCountUpdateTime()) s.SetLastFreeCountUpdateTime(static_cast<int32_t>(r.stamp));
    if (r.count != s.TurntableFreeAdCount()) s.SetTurntableFreeAdCount(r.count);
    ShowCount();
    if (r.count > 0) countdown_ = StartCoroutine(FreeCountCountDown(r.countdown));
}

engine::Routine RotateWheelPanel::FreeCountCountDown(int t) {
    isCountDown = true;
    if (t < 1) {
        isCountDown = false;
        co_return;
    }
    while (t >= 1) {
        SetText(countDownTime, Clock(t));
        co_yield engine::WaitForSeconds(1);
        --t;
        SetText(countDownTime, Clock(t));
    }
    // One period has run out: one used view is given back and the next period is counted from now.
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetTurntableFreeAdCount(std::max(0, s.TurntableFreeAdCount() - 1));
    s.SetLastFreeCountUpdateTime(static_cast<int32_t>(merge::UnixNow()));
    // Both must be reset before the call below: with isCountDown set it would return at once, and
    // with countdown_ still set it would stop the routine that is making the call.
    isCountDown = false;
    countdown_ = {};
    CheckFreeAdCount();
}

// Starts one spin. The ad path adds a used view and restarts the waiting period, while the paid
// path goes on only when the wallet reports Done. Calls during a spin are ignored, so nothing is
// charged twice.
void RotateWheelPanel::Rotate(bool IsAd) {
    if (isRotate) return;
    SaveDataCom& s = SaveDataCom::Instance();
    if (IsAd) {
        s.SetTurntableFreeAdCount(std::clamp(s.TurntableFreeAdCount() + 1, 0, maxFreeGetTime));
        ShowCount();
        s.SetLastFreeCountUpdateTime(static_cast<int32_t>(merge::UnixNow()));
        // A new stamp: the running countdown starts over from it.
        if (countdown_) StopCoroutine(countdown_);
        countdown_ = {};
        isCountDown = false;
        CheckFreeAdCount();
    } else {
        if (merge::MergeWallet::Buy({.diamonds = Price}, {}, "merge wheel") != economy::Outcome::Done) return;
    }
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    isRotate = true;
    // The wheel goes back to zero first because the angle below is measured from there.
    if (Wheel) Wheel->transform().setLocalRotation(engine::Quaternion::identity());
    int r = GameRandom::Get().Range(1, 101);
    if (LuckyPool) whtchReward = Draw(LuckyPool->luckyWheelDatas, r, whtchReward);
    // The result indexes minEuler and selects one of the cases 0 to 5 in GetReward, so it is held
    // to that range.
    whtchReward = std::clamp(whtchReward, 0, 5);
    float share = GameRandom::Get().value();
    // The stopping angle lies within 30 degrees above the prize's minimum, so the wheel doesn't
    // stop at the same spot each time.
    float a = minEuler[whtchReward] + 30 * share;
    // Turn rotates by steps that shrink evenly to zero, and 200 such steps add up to 100 times the
    // first one. For an angle of 100 the first step is (100 + 1440) * 2 / 200 = 15.4, and the
    // steps sum to 1540 degrees: four full turns plus 100.
    TotalZEuler = (a + 1440) * 2 / 200;
    if (ComAudio* au = ComAudio::Instance()) au->PlaySound(AudioType::Rotate);
    StartCoroutine(Turn());
}

// Takes one step per frame, so the length of the spin depends on the frame rate. The decrement is
// computed once from the first step; taking it from the shrinking value would change the total
// angle and miss the drawn sector.
engine::Routine RotateWheelPanel::Turn() {
    const float d = TotalZEuler / 199;
    while (TotalZEuler > 0) {
        if (Wheel) Wheel->transform().Rotate(engine::Vector3{0, 0, 1}, TotalZEuler);
        TotalZEuler -= d;
        co_yield nullptr;
    }
    GetReward();
}

// Grants the prize for whtchReward, then shows its text. The cases must stay in the order of the
// table rows, since the same index picks the prize label.
void RotateWheelPanel::GetReward() {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    isRotate = false;
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    SaveDataCom& s = SaveDataCom::Instance();
    double perSecond = GoldOutputController::TotalMoney;
    switch (whtchReward) {
        case 0:
            s.SetLastSpeedTime(s.LastSpeedTime() + 60);
            if (c) {
                c->ChangeSpeed(5);
                c->StartSpeedTime();
            }
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
            break;
        case 1:
            // Coins scale with TotalMoney: a value of 10 gives 144000 here and six times that,
            // 864000, in case 5.
            merge::MergeWallet::Give({.coins = perSecond * 14400}, "merge wheel");
            break;
        case 2:
            GetRandomWeapons();
            AddRewardToList();
            break;
        case 3:
            merge::MergeWallet::Give({.diamonds = 20}, "merge wheel");
            break;
        case 4:
            s.SetLastIncomeTime(s.LastIncomeTime() + 60);
            // The bonus is added only below 5, so an income of 1 becomes 5 and a second win leaves
            // it there, while LastIncomeTime still grows by 60.
            if (s.income() < 5) s.Setincome(s.income() + 4);
            if (c) c->StartIncomeTime();
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
            break;
        case 5:
            merge::MergeWallet::Give({.coins = perSecond * 14400 * 6}, "merge wheel");
            break;
    }
    lastOpen = whtchReward;
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
    if (LuckyPool && whtchReward < static_cast<int>(LuckyPool->luckyWheelDatas.size()))
        SetText(textReward, LuckyPool->luckyWheelDatas[static_cast<std::size_t>(whtchReward)].prize);
    OpenRewardPanel();
}

// Adds rewardWeaponCount random picks to mRewardsList, drawn from the air drop row for the
// player's highest gun level. Without a pool or a matching row the list is left as it was.
void RotateWheelPanel::GetRandomWeapons() {
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    CompoundInterface::EnsureTables();
    auto* air = c && c->AirDropPool
                    ? c->AirDropPool
                    : engine::Resources::Load<CompoundInterface::AirDropPool>("Data/AirDropPool");
    // Levels count from one and rows from zero, so a level of 5 reads row 4.
    int i = SaveDataCom::Instance().MaxGunLevel() - 1;
    if (!air || i < 0 || i >= static_cast<int>(air->airDropDatas.size())) return;
    for (int k = 0; k < rewardWeaponCount; ++k) {
        float r = GameRandom::Get().Range(0.0f, 0.9999f);
        mRewardsList.push_back(
            ComposeGameController::PickLevel(air->airDropDatas[static_cast<std::size_t>(i)], r) - 1);
    }
}

void RotateWheelPanel::AddRewardToList() {
    // The shown list is zero-based; the pending list, like every board reward, one-based.
    for (int g : mRewardsList) SaveDataCom::Instance().AddRewardByMode(RewardMode::TurntableReward, g + 1);
}

void RotateWheelPanel::OpenRewardPanel() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (RewardPanel) RewardPanel->SetActive(true);
}

void RotateWheelPanel::CloseRewardPanel() {
    mRewardsList.clear();
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (RewardPanel) RewardPanel->SetActive(false);
}

void RotateWheelPanel::Close() {
    mRewardsList.clear();
    // Stopping the routine loses no waiting time, because the saved stamp stays and the next entry
    // computes the elapsed periods from it.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    isCountDown = false;
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void RotateWheelPanel::OnClickAd() {
    // A new ad is refused during a spin, while another ad is loading, or when the used views have
    // reached maxFreeGetTime.
    if (isRotate || adLoading || SaveDataCom::Instance().TurntableFreeAdCount() >= maxFreeGetTime) return;
    adLoading = true;
    if (btn_Free) btn_Free->setInteractable(false);
    // The ad may end after the panel is gone, so both callbacks test this Ref before touching any
    // member.
    engine::Ref<RotateWheelPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            if (!self) return;
            // The loading state is cleared before the spin starts, so the button works again
            // whatever Rotate decides.
            self->adLoading = false;
            if (self->btn_Free) self->btn_Free->setInteractable(true);
            self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            screens::UITips::ShowNoAds();
            if (self->btn_Free) self->btn_Free->setInteractable(true);
        });
}

void RotateWheelPanel::OnAdPlayComplete() {
    Rotate(true);
}

ENGINE_COMPONENT_TYPES(RotateWheelPanel) {
    engine::ComponentTypes::Define<RotateWheelPanel>("RotateWheelPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &RotateWheelPanel::btn_Close)
        .Field("btn_Get", &RotateWheelPanel::btn_Get)
        .Field("btn_Free", &RotateWheelPanel::btn_Free)
        .Field("Wheel", &RotateWheelPanel::Wheel)
        .Field("RewardPanel", &RotateWheelPanel::RewardPanel)
        .Field("textReward", &RotateWheelPanel::textReward)
        .Field("btn_CloseReward", &RotateWheelPanel::btn_CloseReward)
        .Field("btn_GeteReward", &RotateWheelPanel::btn_GeteReward)
        .Field("freeTime", &RotateWheelPanel::freeTime)
        .Field("countDownTime", &RotateWheelPanel::countDownTime);
}
