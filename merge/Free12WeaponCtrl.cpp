/*
 * Runs the free weapon offer as a cycle of three saved states. Update moves None to GetQualified
 * once the conditions and the wait are met, a click then opens the panel, and the
 * FreshFree12Weapon event brings GetWeapons, in which each successful click hands out one weapon
 * until the count is used up and the state is None again. SaveDataCom holds the lasting state and
 * count, while free12State_ is the copy that clicks and animations go by, so a change of state has
 * to reach both.
 */
#include "merge/Free12WeaponCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "merge/BowsManager.h"
#include "merge/MergeUi.h"
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

using namespace merge::ui;
namespace {
// Counts from zero: 1 January gives 0 and 1 February gives 31. The year is not part of the result.
int DayOfYear(ComDateTime t) {
    auto day = std::chrono::floor<std::chrono::days>(t);
    std::chrono::year_month_day ymd{day};
    return (day - std::chrono::local_days{ymd.year() / 1 / 1}).count();
}
int YearOf(ComDateTime t) {
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(t)}.year());
}
}  // namespace

// DayGetCount rises by one when FreeGunPanel grants an offer and goes back to 0 in Awake on a new
// day. At a count of 9 one more offer can still qualify; at 10 none can.
bool Free12WeaponCtrl::CanRefreshFree12Weapons() {
    SaveDataCom& s = SaveDataCom::Instance();
    return s.HaveComputeEnterGame() && s.frew12State() == Free12State::None && s.DayGetCount() <= 9 &&
           s.MaxGunLevel() >= 13 && DayOfYear(s.lastGetFreeGunTime()) == DayOfYear(merge::LocalNow());
}

// The comparison is strict, so a draw equal to the weight picks randomLevel2. With a weight of
// 0.25, a draw of 0.1 gives randomLevel1 and a draw of 0.25 gives randomLevel2; a weight of 0
// never gives randomLevel1 for draws from 0 up.
int Free12WeaponCtrl::DrawLevel(float randomWeight, int randomLevel1, int randomLevel2, float draw) {
    return randomWeight > draw ? randomLevel1 : randomLevel2;
}

void Free12WeaponCtrl::Awake() {
    SaveDataCom& s = SaveDataCom::Instance();
    const ComDateTime now = merge::LocalNow();
    const ComDateTime last = s.lastGetFreeGunTime();
    // The year test catches the turn of the year, where the day falls from 364 to 0 and the first
    // test fails. A clock moved back within the same year passes neither test and leaves the day's
    // count alone.
    if (DayOfYear(last) < DayOfYear(now) || YearOf(last) < YearOf(now)) {
        SaveDataCom::Batch batch;
        s.SetlastGetFreeGunTime(std::chrono::floor<std::chrono::seconds>(now));
        s.SetDayGetCount(0);
    }
    free12State_ = s.frew12State();
    RefreshFree12Weapons();
    preState = free12State_;
    // The callback tests its reference before use, so an event that finds the component gone is
    // dropped.
    engine::Ref<Free12WeaponCtrl> self(this);
    listeners_ += ComEventCenter::Listen<Free12State>(ComEventTypeEnum::FreshFree12Weapon,
                                                      EventCallBack<Free12State>([self](Free12State st) {
                                                          if (self) self->OnFreshFree12Weapon(st);
                                                      }));
}

void Free12WeaponCtrl::Start() {
    Bind<Free12WeaponCtrl>(listeners_, btn.get(), this, [](Free12WeaponCtrl& c) { c.OnClickBtn(); });
    // With no offer running the saved count means nothing, so the label is filled in only for the
    // other two states.
    if (free12State_ != Free12State::None) RefreshWeaponsCount();
}

void Free12WeaponCtrl::Update() {
    Update12WeaponsState();
}

void Free12WeaponCtrl::Update12WeaponsState() {
    SaveDataCom& s = SaveDataCom::Instance();
    // A fresh record holds a count of twelve with no offer running; with no offer the count means nothing,
    // so it never keeps the first offer from qualifying.
    if (!CanRefreshFree12Weapons()) return;
    // The saved time is widened to 64 bits before the interval is added, so the sum cannot
    // overflow 32 bits. With a saved time of 1000 and an interval of 300, at 1200 there are 100
    // seconds left and nothing happens; from 1300 on the offer qualifies.
    const std::int64_t remaining =
        std::int64_t{s.lastGet12WeaponsTime()} + maxIntervalTime - merge::UnixNow();
    if (remaining > 0) return;
    {
        // GetQualified and the full count belong together, so both are written within one batch
        // before the component's own copy follows.
        SaveDataCom::Batch batch;
        s.Setfrew12State(Free12State::GetQualified);
        s.SetFreeAddCount(SaveDataCom::MaxFreeAddCount);
    }
    setFree12State(Free12State::GetQualified);
}

void Free12WeaponCtrl::PlayPair(const std::string& first, const std::string& then) {
    if (!mAnimation) return;
    mAnimation->Stop();
    // If the first clip is missing or will not play, the method ends here with the animation
    // stopped, and the second clip is not scheduled.
    if (!mAnimation->GetClip(first) || !mAnimation->Play(first)) return;
    // A clip without an animation state counts as zero seconds long.
    float length = (*mAnimation)[first] ? (*mAnimation)[first]->length() : 0;
    engine::Ref<engine::Animation> anim = mAnimation;
    StartCoroutine([anim, then, length]() -> engine::Routine {
        co_yield engine::WaitForSeconds(length);
        if (anim && anim->GetClip(then)) anim->Play(then);
    }());
}

// Acts only on a change against preState, so setting the same state again does not restart its
// animation. None plays nothing and just hides the count.
void Free12WeaponCtrl::RefreshFree12Weapons() {
    if (preState == free12State_) return;
    switch (free12State_) {
        case Free12State::GetWeapons:
            RefreshWeaponsCount();
            PlayPair("FreeButtonWeaponBoxAni", "FreeButtonJumpWeapon");
            break;
        case Free12State::GetQualified:
            RefreshWeaponsCount();
            PlayPair("FreeButtonBoxLightAni", "FreeButtonLightAni");
            break;
        case Free12State::None:
            Show(goCountText.get(), false);
            break;
    }
    preState = free12State_;
}

// Reads the count from the save data, so a new count must be stored before this is called.
void Free12WeaponCtrl::RefreshWeaponsCount() {
    if (goCountText && !goCountText->activeSelf()) goCountText->SetActive(true);
    SetText(mTextWeapons, std::to_string(SaveDataCom::Instance().FreeAddCount()));
}

// The sender has already saved the new state, as FreeGunPanel::GrantOffer does, so only the local
// copy is changed here.
void Free12WeaponCtrl::OnFreshFree12Weapon(Free12State state) {
    setFree12State(state);
}

void Free12WeaponCtrl::OnClickBtn() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (!s.HaveComputeEnterGame()) return;
    switch (free12State_) {
        case Free12State::None:
            screens::AlertTips::ShowTips(
                s.MaxGunLevel() > 11 ? "Complete the level challenge" : "Comming Soon", 0, 0, 0);
            return;
        case Free12State::GetQualified:
            screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::GetFreeGunPanel, false);
            return;
        case Free12State::GetWeapons:
            break;
    }
    ComposeGameController* c = Controller();
    // Everything the gift needs is checked before anything is broadcast or counted down, so a
    // click with no free space costs no weapon. The test for empty rows also protects the clamp
    // below, whose upper bound would otherwise be -1.
    if (s.FreeAddCount() <= 0 || !c || c->FreeSpaceCount() == 0 || !c->FreeGiftPool ||
        c->FreeGiftPool->freeGiftDatas.empty())
        return;
    const auto& rows = c->FreeGiftPool->freeGiftDatas;
    // Rows are indexed from zero by the highest gun level: level 1 reads row 0, and with 30 rows
    // level 45 reads row 29, the last one.
    const auto& row =
        rows[static_cast<std::size_t>(std::clamp(s.MaxGunLevel() - 1, 0, static_cast<int>(rows.size()) - 1))];
    const float r = GameRandom::Get().value();
    // The cap is the largest float below 1, so even a random value of exactly 1 stays under a
    // weight of 1, which therefore gives randomLevel1 every time.
    const int level =
        DrawLevel(row.randomWeight, row.randomLevel1, row.randomLevel2, std::min(r, 0.99999994f));
    // The true and false broadcasts enclose AddItem, so the three must stay in this order. AddItem
    // takes an id counted from zero: a weapon of level 5 is sent as 4.
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, level - 1,
                              static_cast<int>(CompoundInterface::BowsManager::PackageType::BoxFree12Add));
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, false);
    // The count is read after the broadcasts and is kept from going below zero.
    const int left = std::max(s.FreeAddCount() - 1, 0);
    if (left == 0) {
        {
            SaveDataCom::Batch batch;
            s.SetFreeAddCount(0);
            s.Setfrew12State(Free12State::None);
            // The wait measured in Update12WeaponsState starts when the last weapon is taken, not
            // when the offer was granted.
            s.SetlastGet12WeaponsTime(static_cast<int32_t>(merge::UnixNow()));
        }
        setFree12State(Free12State::None);
    } else {
        s.SetFreeAddCount(left);
    }
    // While weapons remain the state does not change, so the label has to be updated here
    // directly.
    SetText(mTextWeapons, std::to_string(s.FreeAddCount()));
    screens::Trace(fmt::format("merge: free weapon of level {}, {} left", level, s.FreeAddCount()));
}

// maxIntervalTime is in seconds, because it is added to a Unix time.
ENGINE_COMPONENT_TYPES(Free12WeaponCtrl) {
    engine::ComponentTypes::Define<Free12WeaponCtrl>("Free12WeaponCtrl")
        .Base<engine::Component>()
        .Field("mAnimation", &Free12WeaponCtrl::mAnimation)
        .Field("btn", &Free12WeaponCtrl::btn)
        .Field("mTextWeapons", &Free12WeaponCtrl::mTextWeapons)
        .Field("goCountText", &Free12WeaponCtrl::goCountText)
        .Field("maxIntervalTime", &Free12WeaponCtrl::maxIntervalTime);
}
