/*
 * Runs a slot machine whose light travels over the cells and stops on targets chosen beforehand;
 * after three stops a reward panel pays the prizes. InitStatus deals prizes and targets,
 * OnDrawClick pays with keys or an ad, and PlayMachine starts a run that Update carries through
 * its speed phases. SelectOver counts the stops and starts the next run or ends the round. The
 * draw button moves from Key to Ad to Over, and the key and ad rounds take different stretches of
 * ResList.
 */
#include "economy/SlotMachine.h"

#include <algorithm>
#include <numeric>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/EconomyHooks.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "game/GameRandom.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
// Shuffles in place from the game's random source, last place first.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // The upper bound has to be exclusive: on the first pass i + 1 equals the list's size,
        // which is no valid place.
        const int j = GameRandom::Get().Range(0, i + 1);
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}
}  // namespace

void SlotMachineReward::OnShow(std::vector<RewardItemData> datas) {
    Datas = std::move(datas);
    // Emptied first so that ids from an earlier showing are not offered again. Pay receives this
    // list, and OnPurchaseClose works through it later.
    MaxRewardWeapon.clear();
    // Paid before any animation, so closing early takes nothing back.
    prizes::Pay(Datas, MaxRewardWeapon);
    engine::Ref<SlotMachineReward> self(this);
    if (BtnGet)
        listeners_ += BtnGet->onClick.AddListener([self] {
            if (self) self->OnGetClick();
        });
    // For the first 1.5 seconds OnGetClick ignores presses; then the button works and the first
    // weapon offer may open.
    tween_ = tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->getEnabled = true;
            self->OnPurchaseClose();
        },
        1.5f);
}

// Takes the next id off the list before offering it, because closing the offer calls this method
// again. With ids 26 and 37, closing the offer for 26 opens the one for 37, and closing that finds
// the list empty.
void SlotMachineReward::OnPurchaseClose() {
    if (MaxRewardWeapon.empty()) return;
    const int32_t id = MaxRewardWeapon.front();
    MaxRewardWeapon.erase(MaxRewardWeapon.begin());
    OnPurchaseSuccess(id);
}

void SlotMachineReward::OnPurchaseSuccess(int32_t weaponId) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = design->weapons();
    auto it = weapons.find(weaponId);
    // An offer needs a weapon known to the design data and enough dollars for it; exactly the
    // price is enough.
    if (it == weapons.end() || P().dollars() < it->second.price()) return;
    if (const auto& offer = EconomyHooks::Get().offerWeapon) {
        engine::Ref<SlotMachineReward> me(this);
        offer(weaponId, false, [me] {
            if (me) me->OnPurchaseClose();
        });
    }
}

void SlotMachineReward::OnGetClick() {
    if (!getEnabled) return;
    engine::Destroy(&gameObject());
}

void SlotMachineReward::OnDestroy() {
    // Covers a panel closed before its 1.5 seconds are up.
    tarnix::Game::CancelCall(tween_);
}

void SlotMachineView::Start() {
    tarnix::PmzExt::LogSlotMachineOpen(tarnix::Pmz::instance());
    // Must come before InitStatus, which takes MaxCount from this list and writes to its first
    // cell.
    if (Items.empty()) Items.resize(DefaultCells);
    InitStatus();
    btnCloseShown = false;
    engine::Ref<SlotMachineView> self(this);
    auto draw = [self] {
        if (self) self->OnDrawClick();
    };
    if (BtnDraw) listeners_ += BtnDraw->onClick.AddListener(draw);
    if (BtnRocker) listeners_ += BtnRocker->onClick.AddListener(draw);
    if (BtnClose)
        listeners_ += BtnClose->onClick.AddListener([self] {
            if (self && self->btnCloseShown) self->OnClose();
        });
    // A round costs 3 keys, so with 2 or fewer the draw is disabled and the way out is opened at
    // once.
    if (P().Keys() <= 2) {
        DrawBtnEnabled = false;
        btnCloseShown = true;
    }
}

void SlotMachineView::InitStatus() {
    PlayCount = 0;
    CurrId = 0;
    MaxCount = static_cast<int>(Items.size());
    UpdateBtnStatus(LotteryType::Key);
    LtyStatus = LotteryStatus::None;
    std::vector<int> cells(static_cast<std::size_t>(MaxCount));
    std::iota(cells.begin(), cells.end(), 0);
    Shuffle(cells);
    // Cell numbers are shuffled and the first ones kept, so no cell appears twice among the
    // targets. The minimum keeps the range inside a machine with few cells.
    ResList.assign(cells.begin(), cells.begin() + std::min(MaxCount, 2 * MaxPlayCount));

    ItemList = prizes::Draw({5, 5, 4, 3, 3}, {1, 2, 3, 4, 8}, MaxCount);
    Shuffle(ItemList);
    for (int k = 0; k < MaxCount; ++k) {
        SlotMachineItem& cell = Items[static_cast<std::size_t>(k)];
        cell = {};
        cell.Id = k;
        cell.Data = ItemList[static_cast<std::size_t>(k)];
    }
    // Matches CurrId, which was set to 0 above, so the light starts where the stepping starts.
    Items[0].selected = true;
}

// Tests the component before calling fn, so callers may capture a bare this. delay_ remembers just
// the latest call, and OnClose and OnDestroy cancel that one, so waits should follow one another
// and not overlap.
void SlotMachineView::Later(std::function<void()> fn, float seconds) {
    engine::Ref<SlotMachineView> self(this);
    delay_ = tarnix::Game::DelayedCall(
        [self, fn = std::move(fn)] {
            if (self) fn();
        },
        seconds);
}

void SlotMachineView::OnDrawClick() {
    if (!DrawBtnEnabled) {
        TipMessage(false);
        return;
    }
    switch (BtnStatus) {
        case LotteryType::Key:
            // Disabled before the round begins, so further presses only bring the tip.
            // SelectComplete enables it again after the third stop, and a failed or abandoned ad
            // does so too.
            DrawBtnEnabled = false;
            PlayKeysAnim();
            break;
        case LotteryType::Ad:
            DrawBtnEnabled = false;
            PlayRewardAd();
            break;
        case LotteryType::Over:
            DrawBtnEnabled = false;
            OnClose();
            break;
        default:
            break;
    }
}

void SlotMachineView::PlayKeysAnim() {
    // The keys are spent when the flying copies have landed.
    Later(
        [this] {
            Cost c;
            c.keys = 3;
            // A player short of keys still gets the spin: a negative grant takes what is left, for
            // example -2 when 2 keys are held.
            if (Purchase::Buy(c, {}, Purchase::ForRewardedAd) == Outcome::TooPoor) {
                Grant none;
                none.keys = -P().Keys();
                Purchase::Give(none, Purchase::ForRewardedAd);
            }
            PlayMachine();
        },
        1.1f);
}

void SlotMachineView::PlayRewardAd() {
    // Blocks a second request while one is still pending.
    if (btnLoadingShown) return;
    btnLoadingShown = true;
    btnDrawShown = false;
    tarnix::PmzExt::LogSlotMachineAdRequest(tarnix::Pmz::instance());
    AdRequest r;
    r.times = TimesOf("SlotMachineView");
    // The 3 keys are the ad's reward: stored at once, so they are kept even when the machine has closed.
    r.grant = [] {
        Grant g;
        g.keys = 3;
        Purchase::Give(g, Purchase::ForRewardedAd);
    };
    // A bare this is enough, since RewardedAd::Start calls onResult and onGiveUp only while this
    // component exists and its object is active.
    r.onResult = [this](bool success) {
        btnLoadingShown = false;
        btnDrawShown = true;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "WEAPON");
        if (!success) {
            DrawBtnEnabled = true;
            TipMessage(true);
            return;
        }
        btnCloseShown = false;
        // The 3 keys just granted pay for this round through the same path as a key round.
        // BtnStatus is still Ad, so PlayMachine uses the ad targets.
        Later([this] { PlayKeysAnim(); }, 0.8f);
    };
    // The draw button comes back with the tip, so the player may ask for the ad again.
    r.onGiveUp = [this] {
        btnLoadingShown = false;
        btnDrawShown = true;
        DrawBtnEnabled = true;
        TipMessage(true);
    };
    // The result can be ignored: the Spinner look makes Start return true even when ads are not
    // initialised, and the watchdog then ends the wait through onGiveUp.
    RewardedAd::Start(*this, std::move(r));
}

void SlotMachineView::PlayMachine() {
    if (ResList.empty()) return;
    // If MaxPlayCount is 3, the key round uses places 0 to 2 and the ad round 3 to 5. The
    // remainder wraps round when ResList is shorter than that.
    const std::size_t at =
        static_cast<std::size_t>(PlayCount + (BtnStatus == LotteryType::Key ? 0 : MaxPlayCount)) %
        ResList.size();
    TargId = ResList[at];
    SpeedNum = MinFrame;
    DisFrame = SumFrame = 0;
    PrevId = CurrId;
    UpdateLtyStatus(LotteryStatus::Accelerate);
}

void SlotMachineView::UpdateLtyStatus(LotteryStatus status) {
    LtyStatus = status;
    // The phase clock restarts with each change, because the easing in Update measures from the
    // start of its phase.
    phaseTime_ = 0;
    if (status == LotteryStatus::Accelerate) SpeedNum = StrFrame;
    if (status == LotteryStatus::UniformSpeed) SpeedNum = MaxFrame;
}

void SlotMachineView::Update() {
    if (LtyStatus == LotteryStatus::None) return;
    phaseTime_ += engine::Time::deltaTime();
    // SpeedNum is the wait in frames between two moves, so a smaller value means a faster light. t
    // is capped at 1, which holds SpeedNum at its end value once the phase has run its length.
    auto tween = [this](float from, float to, float length, engine::Ease ease) {
        const float t = std::min(phaseTime_ / length, 1.0f);
        SpeedNum = from + (to - from) * engine::EaseValue(ease, t);
        return phaseTime_ >= length;
    };
    switch (LtyStatus) {
        case LotteryStatus::Accelerate:
            if (tween(StrFrame, MaxFrame, AccelerateDT, engine::Ease::OutCubic)) {
                // The phase changes first and SelectNext still runs in the same frame, so the
                // light does not skip a frame at the switch.
                UpdateLtyStatus(LotteryStatus::UniformSpeed);
            }
            SelectNext();
            break;
        case LotteryStatus::UniformSpeed:
            if (phaseTime_ >= UniformSpeedDT) UpdateLtyStatus(LotteryStatus::SlowDown);
            SelectNext();
            break;
        case LotteryStatus::SlowDown:
            if (tween(MaxFrame, ChkFrame, SlowDownDT, engine::Ease::InQuint))
                UpdateLtyStatus(LotteryStatus::FindTarget);
            SelectNext();
            break;
        case LotteryStatus::FindTarget:
            // The result is ignored because this phase ends by place, not by time. Once
            // FindTargetDT has passed, the light goes on at MinFrame until it reaches the target.
            tween(ChkFrame, MinFrame, FindTargetDT, engine::Ease::InCubic);
            SelectNext();
            if (CurrId == TargId) SelectOver();
            break;
        default:
            break;
    }
}

void SlotMachineView::SelectNext() {
    SumFrame += 1;
    // Example: a move at SumFrame 10 with SpeedNum 4 sets DisFrame to 14, so frames 11 to 14
    // return here and the next move comes at 15.
    if (SumFrame <= DisFrame || MaxCount == 0) return;
    CurrId = (CurrId + 1) % MaxCount;
    DisFrame = SumFrame + SpeedNum;
    // The old cell goes dark before the new one lights up. With a single cell both are the same,
    // and the reverse order would leave it dark.
    Items[static_cast<std::size_t>(PrevId)].selected = false;
    Items[static_cast<std::size_t>(CurrId)].selected = true;
    PrevId = CurrId;
    ++steps;
}

void SlotMachineView::SelectOver() {
    // Stops Update from stepping the light during the wait before the next run.
    ClearState();
    ++PlayCount;
    Items[static_cast<std::size_t>(CurrId)].complete = true;
    if (PlayCount > 2)
        SelectComplete();
    else
        Later([this] { PlayMachine(); }, 1.5f);
}

void SlotMachineView::SelectComplete() {
    PlayCount = 0;
    // Saved because UpdateBtnStatus below moves the button on, while the tip a second later must
    // list the prizes of the round just played.
    const LotteryType kept = BtnStatus;
    Later(
        [this, kept] {
            TipOfReward(kept);
            DrawBtnEnabled = true;
        },
        1.0f);
    if (BtnStatus == LotteryType::Key || BtnStatus == LotteryType::Ad) {
        btnCloseShown = true;
        UpdateBtnStatus(BtnStatus == LotteryType::Key ? LotteryType::Ad : LotteryType::Over);
    }
}

void SlotMachineView::ClearState() {
    LtyStatus = LotteryStatus::None;
    phaseTime_ = 0;
}

void SlotMachineView::TipOfReward(LotteryType status) {
    if (status != LotteryType::Key && status != LotteryType::Ad) return;
    // Must divide ResList the same way as PlayMachine does, or the panel would pay for cells the
    // light never stopped on.
    const std::size_t first = status == LotteryType::Key ? 0 : MaxPlayCount;
    std::vector<RewardItemData> won;
    for (std::size_t i = first; i < first + MaxPlayCount && i < ResList.size(); ++i)
        for (const SlotMachineItem& cell : Items)
            if (cell.Id == ResList[i]) won.push_back(cell.Data);
    screens::UIManager::CancelCurrRoutine();
    engine::GameObject* panel = nullptr;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(RewardPath)) panel = engine::Instantiate(bp);
    // Without a blueprint a plain object is made and given the component below, so OnShow still
    // pays the prizes.
    if (!panel) panel = engine::GameObject::Create("SlotMachineReward");
    lastReward = panel->GetComponent<SlotMachineReward>();
    if (!lastReward) lastReward = panel->AddComponent<SlotMachineReward>();
    lastReward->OnShow(std::move(won));
}

void SlotMachineView::OnClose() {
    // Cancels the pending wait, so no further run or reward panel starts from a closed machine.
    tarnix::Game::CancelCall(delay_);
    ClearState();
    engine::Destroy(&gameObject());
}

void SlotMachineView::OnDestroy() {
    // Needed as well as the cancel in OnClose, for a view destroyed without passing through it.
    tarnix::Game::CancelCall(delay_);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(SlotMachine) {
    using economy::SlotMachineReward;
    using economy::SlotMachineView;
    // Items is not bound here, and Start fills in DefaultCells when the list is empty.
    engine::ComponentTypes::Define<SlotMachineView>("SlotMachineView")
        .Base<engine::Component>()
        .Field("BtnDraw", &SlotMachineView::BtnDraw)
        .Field("BtnRocker", &SlotMachineView::BtnRocker)
        .Field("BtnClose", &SlotMachineView::BtnClose);
    engine::ComponentTypes::Define<SlotMachineReward>("SlotMachineReward")
        .Base<engine::Component>()
        .Field("BtnGet", &SlotMachineReward::BtnGet);
}
