// Offline income, the money text and the timed gun gifts of the merge controller.
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

namespace {
// The bounds from "T" on are single-precision powers of ten widened to double.
struct Suffix {
    // An amount belongs to the first row whose "below" it is under; that bound is exclusive.
    // Multiplying by scale gives the printed figure, and multiplying the figure by factor gives
    // the amount back.
    double below, scale, factor;
    const char* text;
};
// Rows must stay in rising order, because GetString stops at the first bound that fits. The zero
// in the last row means no upper limit. The rounded bounds move the change of letter slightly:
// 999999996000 is already past the "B" bound and prints as 1.00T.
constexpr Suffix kSuffixes[] = {
    {1000000.0, 0.001, 1000.0, "K"},
    {1000000000.0, 1e-6, 1000000.0, "M"},
    {999999995904.0, 1e-9, 1e9, "B"},
    {999999986991104.0, 1e-12, 999999995904.0, "T"},
    {9.999999843067494e17, 1e-15, 999999986991104.0, "P"},
    {1.0000000200408773e21, 1e-18, 9.999999843067494e17, "E"},
    {1.0000000138484279e24, 1e-21, 1.0000000200408773e21, "Z"},
    {0, 1e-24, 1.0000000138484279e24, "Y"},
};
// from_chars has to consume the whole text, so "12x", a leading space or an empty string is logged
// and counts as 0.
double ParseNumber(const std::string& text) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        engine::Debug::LogError("ComposeGameController GetDouble: not a money text: " + text);
        return 0;
    }
    return v;
}
}  // namespace

std::string ComposeGameController::GetString(double money) {
    // Small amounts round up to whole coins, so 12.1 shows as 13. Narrowing to float first drops a
    // tiny excess left by double arithmetic: 12.00000001 becomes 12 and is not raised to 13.
    if (money < 1000) return fmt::format("{}", static_cast<long long>(std::ceil(static_cast<float>(money))));
    // 1500 is under the first bound, so it becomes 1500 * 0.001 and prints as "1.50K".
    for (const Suffix& s : kSuffixes)
        if (s.below == 0 || money < s.below) return fmt::format("{:.2f}{}", money * s.scale, s.text);
    // Not reached, since the zero bound of the last row ends the loop.
    return {};
}

// Reverses GetString to the precision of the text: 1234 prints as "1.23K" and reads back as 1230.
// The suffix must be a single letter at the end, because exactly one character is cut off before
// parsing.
double ComposeGameController::GetDouble(const std::string& money) {
    for (const Suffix& s : kSuffixes)
        if (money.find(s.text) != std::string::npos)
            return s.factor * ParseNumber(money.substr(0, money.empty() ? 0 : money.size() - 1));
    return ParseNumber(money);
}

// Measures the time since the saved stamp, finds the row for that length and opens the offline
// panel with the amount. The stamp itself is not moved here; SettleOfflineTime does that later.
void ComposeGameController::ComputeOfflineTime() {
    SaveDataCom& s = SaveDataCom::Instance();
    ComDateTime last = s.LastOpenGameTime();
    // A stamp from before 2019 is not taken as a real visit, so no absence is measured from it.
    if (std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(last)}.year() <
        std::chrono::year{2019})
        return;
    if (last == SaveDataCom::Epoch()) return;
    ComDateTime now = merge::LocalNow();
    auto seconds = static_cast<long long>((now - last).count());
    engine::Debug::Log(fmt::format("ComputeOfflineTime  second={}", seconds));
    if (!OfflineIncomePool || OfflineIncomePool->offlineIncomeDatas.empty()) return;
    const auto& rows = OfflineIncomePool->offlineIncomeDatas;
    // Relies on the first row having the lowest minTime: a shorter absence ends here, before the
    // revenue is refreshed.
    if (rows.front().minTime > static_cast<float>(seconds)) return;
    double revenue = FreshRevenue();
    offlineMoney = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        float sec = static_cast<float>(seconds);
        bool last_row = i + 1 == rows.size();
        // minTime is included and maxTime is not, so an absence equal to a shared border falls in
        // the later row. Beyond the last row's maxTime the last multiple still applies, to the
        // full number of seconds. An absence in a gap between rows matches nothing and opens no
        // panel.
        if ((r.minTime <= sec && sec < r.maxTime) || (last_row && sec >= r.maxTime)) {
            offlineUntil_ = now;
            offlinePending_ = true;
            // multiple is a percentage: 3600 seconds at 10 coins per second with multiple 50 give
            // about 18000 coins.
            offlineMoney = revenue * static_cast<double>(seconds) * static_cast<double>(r.multiple) *
                           static_cast<double>(0.01f);
            engine::Debug::Log(fmt::format("ComputeOfflineTime offlineMoney={}", offlineMoney));
            screens::Trace(fmt::format("merge: offline {} s x {} coins/s x {}% = {} coins", seconds, revenue,
                                       r.multiple, offlineMoney));
            screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::OfflinePanel, false);
            return;
        }
    }
}

// Clearing the flag makes a second call do nothing. The stamp moves to the moment the income was
// computed, not to the present, and never backwards.
void ComposeGameController::SettleOfflineTime() {
    if (!offlinePending_) return;
    offlinePending_ = false;
    SaveDataCom& s = SaveDataCom::Instance();
    if (offlineUntil_ > s.LastOpenGameTime()) s.SetLastOpenGameTime(offlineUntil_);
}

// While offline income is pending the old stamp stays, so quitting before it is settled lets the
// next start measure the same absence again.
void ComposeGameController::StampQuitTime() {
    // Without this the time away would count from the last settle, the time played included, and a new
    // record (which holds the default date) would never earn offline income.
    if (!SaveDataCom::isInitComplete() || offlinePending_) return;
    ComDateTime now = merge::LocalNow();
    if (now > SaveDataCom::Instance().LastOpenGameTime()) SaveDataCom::Instance().SetLastOpenGameTime(now);
}

// Timed gifts.

int ComposeGameController::GetPackageType(RewardMode mode) {
    using P = CompoundInterface::BowsManager::PackageType;
    switch (mode) {
        case RewardMode::BattleReward:
            return static_cast<int>(P::BoxPaperCommon);
        case RewardMode::ParachuterReward:
            return static_cast<int>(P::BoxPaperStar);
        // Turntable and free gifts both get this box.
        default:
            return static_cast<int>(P::BoxMoodAdd);
    }
}

// A raised flag means a gift routine for that mode is under way; AddGun reads it to refuse a
// second one.
void ComposeGameController::Setbool(RewardMode mode, bool on) {
    switch (mode) {
        case RewardMode::BattleReward:
            isGiveBattleReward = on;
            break;
        case RewardMode::ParachuterReward:
            isGiveParachuterReward = on;
            break;
        case RewardMode::TurntableReward:
            isGiveTurnPanelReward = on;
            break;
        case RewardMode::FreeReward:
            isGiveFreeReward = on;
            break;
        default:
            break;
    }
}

bool ComposeGameController::GetGiveStateByMode(RewardMode mode) const {
    switch (mode) {
        case RewardMode::BattleReward:
            return isGiveBattleReward;
        case RewardMode::ParachuterReward:
            return isGiveParachuterReward;
        case RewardMode::TurntableReward:
            return isGiveTurnPanelReward;
        case RewardMode::FreeReward:
            return isGiveFreeReward;
        default:
            return false;
    }
}

bool ComposeGameController::IsAddRewardWeapons() const {
    return isGiveBattleReward || isGiveParachuterReward || isGiveTurnPanelReward || isGiveFreeReward;
}

// Adds deltaTime, so it has to run once per frame. Saved rewards go first, in the order battle,
// parachuter, turntable, and the free gift timer stands still while one of them is waiting.
void ComposeGameController::HandleWeaponGiveOut() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (!s.HaveComputeEnterGame() || !canAddReward) return;
    if (s.HasRewardByMode(RewardMode::BattleReward)) {
        AddGun(RewardMode::BattleReward);
    } else if (s.HasRewardByMode(RewardMode::ParachuterReward)) {
        AddGun(RewardMode::ParachuterReward);
    } else if (s.HasRewardByMode(RewardMode::TurntableReward)) {
        AddGun(RewardMode::TurntableReward);
    } else {
        FreeGiftTime += engine::Time::deltaTime();
        if (FreeGiftTime >= 20) {
            if (FreeSpaceCount() > 0) {
                // The count must rise before AddGun, which refuses a free gift at zero. If a free
                // routine is already running, AddGun returns false and that routine works off the
                // extra gift.
                freeNum += 1;
                AddGun(RewardMode::FreeReward);
            }
            // The timer restarts even when the board was full, so that gift is skipped and not
            // stored up.
            FreeGiftTime = 0;
        }
    }
}

// Returns true when a routine was started, and false when one is already running for the mode or
// there is nothing to give.
bool ComposeGameController::AddGun(RewardMode mode) {
    switch (mode) {
        case RewardMode::BattleReward:
        case RewardMode::ParachuterReward:
        case RewardMode::TurntableReward:
            if (GetGiveStateByMode(mode) || !SaveDataCom::Instance().HasRewardByMode(mode)) return false;
            ReadyToGiveReward(mode);
            return true;
        case RewardMode::FreeReward:
            if (freeNum <= 0 || isGiveFreeReward) return false;
            ReadyToGiveReward(mode);
            return true;
        default:
            return false;
    }
}

void ComposeGameController::ReadyToGiveReward(RewardMode mode) {
    if (rewardRoutine_) StopCoroutine(rewardRoutine_);
    rewardRoutine_ = StartCoroutine(WaitToGiveReward(mode));
}

// randomWeight is the chance of randomLevel1: at 0.3 a draw of 0.29 gives randomLevel1 and a draw
// of 0.3 gives randomLevel2.
int ComposeGameController::PickLevel(const CompoundInterface::AirDropData& row, float draw) {
    return row.randomWeight > draw ? row.randomLevel1 : row.randomLevel2;
}

// The result counts from 1, and callers subtract 1 to get the item index. It is 0 when the table
// is missing or empty.
int ComposeGameController::GiftLevel(bool airDrop) {
    int index = SaveDataCom::Instance().MaxGunLevel() - 1;
    const std::vector<CompoundInterface::AirDropData>* rows =
        airDrop ? (AirDropPool ? &AirDropPool->airDropDatas : nullptr)
                : (FreeGiftPool ? &FreeGiftPool->freeGiftDatas : nullptr);
    if (!rows || rows->empty()) return 0;
    // A gun level past the end of the table uses its last row: level 12 with 10 rows gives index
    // 9.
    index = std::clamp(index, 0, static_cast<int>(rows->size()) - 1);
    float draw = GameRandom::Get().Range(0.0f, 1.0f);
    // A draw of exactly 1 would pick randomLevel2 even at weight 1, so it is lowered to the
    // largest float below 1.
    if (draw >= 1.0f) draw = 0.99999994f;
    return PickLevel((*rows)[static_cast<std::size_t>(index)], draw);
}

// The names are looked up by enum value, so their order has to follow RewardMode.
static const char* ModeName(RewardMode m) {
    static const char* names[] = {"BattleReward",  "ParachuterReward", "TurntableReward",
                                  "Free12Weapons", "FreeReward",       "Max"};
    int i = static_cast<int>(m);
    return i >= 0 && i < 6 ? names[i] : "?";
}

// Gives one gift, then starts itself again while more are due, so the delay and the wait for a
// free space apply to each gift.
engine::Routine ComposeGameController::WaitToGiveReward(RewardMode mode) {
    Setbool(mode, true);
    co_yield engine::WaitForSeconds(0.06f);
    engine::Ref<ComposeGameController> self(this);
    engine::WaitUntil freeSpace([self] { return self && self->FreeSpaceCount() > 0; });
    co_yield freeSpace;
    int box = GetPackageType(mode);
    SaveDataCom& s = SaveDataCom::Instance();
    if (mode == RewardMode::BattleReward || mode == RewardMode::ParachuterReward ||
        mode == RewardMode::TurntableReward) {
        int level = s.GetRewardByMode(mode);
        // -1 stands for no stored reward. Other levels count from 1, so level 3 is broadcast as
        // item 2.
        if (level != -1) {
            if (level - 1 < 0)
                engine::Debug::LogError(
                    fmt::format("------exit erro id---------WaitToGiveReward+num:{}", level));
            else
                ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, level - 1, box);
            if (s.HasRewardByMode(mode)) {
                // The mode's flag stays raised between gifts, which keeps AddGun from starting a
                // second chain.
                rewardRoutine_ = StartCoroutine(WaitToGiveReward(mode));
            } else {
                Setbool(mode, false);
            }
        } else {
            engine::Debug::LogError(std::string("Exit erro data+WaitToGiveReward:") + ModeName(mode));
        }
    } else if (mode == RewardMode::FreeReward) {
        int level = GiftLevel(false);
        if (level - 1 == -1)
            engine::Debug::LogError(std::string("Exit erro data+WaitToGiveReward:") + ModeName(mode));
        ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, level - 1, box);
        freeNum -= 1;
        if (freeNum < 1)
            Setbool(mode, false);
        else
            rewardRoutine_ = StartCoroutine(WaitToGiveReward(mode));
    } else {
        engine::Debug::LogError(std::string("Exit erro data+WaitToGiveReward:") + ModeName(mode));
    }
}

// Hands out the freeNum gifts through a separate chain, with gun1 as its running mark. Returns
// false if nothing is due or the chain is already running.
bool ComposeGameController::AddFreeGuns() {
    if (freeNum < 1 || gun1) return false;
    StartCoroutine(waittogivefree());
    return true;
}

engine::Routine ComposeGameController::waittogivefree() {
    gun1 = true;
    co_yield engine::WaitForSeconds(0.06f);
    engine::Ref<ComposeGameController> self(this);
    // Also waits for gun4 to clear, so the guns from waitToAdd4Guns take the free spaces first.
    engine::WaitUntil ready([self] { return self && self->FreeSpaceCount() > 0 && !self->gun4; });
    co_yield ready;
    int level = GiftLevel(false);
    engine::Debug::Log(fmt::format("waittogivefree num={} SaveDataCom.Instance.MaxGunLevel={}", level - 1,
                                   SaveDataCom::Instance().MaxGunLevel()));
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, level - 1,
                              static_cast<int>(CompoundInterface::BowsManager::PackageType::BoxPaperStar));
    freeNum -= 1;
    if (freeNum < 1)
        gun1 = false;
    else
        StartCoroutine(waittogivefree());
}

// The number still owed is kept in SaveDataCom; gun4 keeps a second chain from starting while one
// is handing guns out.
void ComposeGameController::Add4Guns() {
    if (SaveDataCom::Instance().NeedSendGunNum() > 0 && !gun4) StartCoroutine(waitToAdd4Guns());
}

engine::Routine ComposeGameController::waitToAdd4Guns() {
    gun4 = true;
    co_yield engine::WaitForSeconds(0.06f);
    engine::Ref<ComposeGameController> self(this);
    engine::WaitUntil freeSpace([self] { return self && self->FreeSpaceCount() > 0; });
    co_yield freeSpace;
    int level = GiftLevel(true);
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, level - 1,
                              static_cast<int>(CompoundInterface::BowsManager::PackageType::BoxMoodAdd));
    SaveDataCom& s = SaveDataCom::Instance();
    // Lowered after each gun, so the stored count holds what is still owed when the chain goes on.
    s.SetNeedSendGunNum(s.NeedSendGunNum() - 1);
    if (s.NeedSendGunNum() < 1)
        gun4 = false;
    else
        StartCoroutine(waitToAdd4Guns());
}

void ComposeGameController::OutWaitToAirDrop() {
    // One countdown at a time: a second drop taken restarts it instead of running two.
    if (airDropRoutine_) StopCoroutine(airDropRoutine_);
    airDropRoutine_ = StartCoroutine(waitToAirDrop());
}

// Holds the countdown back until level 5 is passed, then starts afresh. FreshAirDropTime is not
// set here, so a restart goes on from the value the member holds, and a value of 0 opens the drop
// at once.
engine::Routine ComposeGameController::waitToAirDrop() {
    if (SaveDataCom::Instance().PassedLevelID() < 5) {
        engine::WaitUntil passed([] { return SaveDataCom::Instance().PassedLevelID() > 4; });
        co_yield passed;
        airDropRoutine_ = StartCoroutine(waitToAirDrop());
        co_return;
    }
    while (FreshAirDropTime > 0) {
        // One unit is one second: a value of 3 waits three times before the event goes out.
        FreshAirDropTime -= 1;
        co_yield engine::WaitForSeconds(1);
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenAirDrop);
    FreshAirDropTime = 0;
}
