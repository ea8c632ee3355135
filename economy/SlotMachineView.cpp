/*
 * Runs the slot machine screen from opening to closing. Start calls InitStatus, which shuffles the
 * prizes and fixes the stops in advance. A press on the draw button or the rocker goes through
 * OnDrawClick to PlayKeysAnim, either directly or after a rewarded ad. PlayMachine then picks the
 * next stop, and Update moves the light through the LotteryStatus phases until SelectOver. Three
 * stops make a round, after which SelectComplete schedules the reward panel and moves BtnStatus
 * from Key to Ad, or from Ad to Over.
 */
#include "economy/SlotMachineView.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "data/Player.h"
#include "economy/Prizes.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/RewardedAd.h"
#include "economy/ScreenEffects.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/util/TarnixUtils.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
using game::ui::PlaySound;
using game::ui::Say;
using game::ui::Shown;
// Makes the purchase tip once and keeps it.
PurchaseTip* Tip(engine::Ref<engine::GameObject>& kept) {
    // After a failed load kept stays empty, so the next call tries again and this one returns
    // null, which callers must check.
    if (!kept)
        if (auto* bp = engine::Resources::Load<engine::Blueprint>(PurchaseSuccess::TipPath))
            kept = engine::Ref<engine::GameObject>(engine::Instantiate(bp));
    return kept ? kept->GetComponent<PurchaseTip>() : nullptr;
}
// Shuffles in place from the game's random source, last place first.
template <class T>
void Shuffle(std::vector<T>& list) {
    tarnix::Utils::RandomSortList(list, [](int lo, int hi) { return GameRandom::Get().Range(lo, hi); });
}
}  // namespace

// InitStatus has to run before the key check and ShowButtons, as it sets the round state the
// buttons depend on. The draw button and the rocker share one handler, so both obey the same
// DrawBtnEnabled lock.
void SlotMachineView::Start() {
    tarnix::PmzExt::LogSlotMachineOpen(tarnix::Pmz::instance());
    fx::UseShopCamera(*this);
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
    // A draw costs 3 keys. With 2 or fewer, presses only bring up a tip and the close button is
    // offered at once; with 3 or more, closing stays hidden until the first round has ended.
    if (P().Keys() <= 2) {
        DrawBtnEnabled = false;
        btnCloseShown = true;
    }
    ShowButtons();
    PlaySound("SE_RESULT_TROPHY");
    // The machine idles, then its lights cycle.
    clip_ = tarnix::Game::DelayedCall(
        [self] {
            if (self) fx::PlayClip(self->Anims, "SlotMachineCycle", Path);
        },
        fx::PlayClip(Anims, "SlotMachineStandby", Path));
}

void SlotMachineView::ShowButtons() {
    if (BtnClose) BtnClose->gameObject().SetActive(btnCloseShown);
    if (BtnDraw) BtnDraw->gameObject().SetActive(btnDrawShown);
    if (BtnRocker) BtnRocker->gameObject().SetActive(btnDrawShown);
    Shown(BtnLoading, btnLoadingShown);
}

void SlotMachineView::ShowKeys(int keys) {
    Say(KeyCountTxt, "x " + std::to_string(keys));
}

// Keeps the cell's state and its widget in step. There may be fewer Items than Cells, so the state
// is set even where no widget exists, and an index outside the ring is ignored.
void SlotMachineView::Light(int cell, bool on) {
    if (cell < 0 || cell >= static_cast<int>(Cells.size())) return;
    Cells[static_cast<std::size_t>(cell)].selected = on;
    if (cell < static_cast<int>(Items.size()) && Items[static_cast<std::size_t>(cell)])
        Items[static_cast<std::size_t>(cell)]->UpdateSelect(on);
}

// At most one of the five labels is shown: the Key and Ad states each have two variants, picked by
// isCnVersion, while the Over label is shared.
void SlotMachineView::UpdateBtnStatus(LotteryType status) {
    BtnStatus = status;
    const bool cn = Global::isCnVersion();
    Shown(BtnStateDrawCN, status == LotteryType::Key && cn);
    Shown(BtnStateDrawEN, status == LotteryType::Key && !cn);
    Shown(BtnStateDrawAgainCN, status == LotteryType::Ad && cn);
    Shown(BtnStateDrawAgainEN, status == LotteryType::Ad && !cn);
    Shown(BtnStateClose, status == LotteryType::Over);
}

void SlotMachineView::TipMessage(bool ad) {
    tip = ad ? Tip::NoAd : Tip::Drawing;
    // Inside this method Tip names the enum, so the helper function needs its namespace in front.
    if (PurchaseTip* t = economy::Tip(noEnoughCoin_)) ad ? t->TipsOfNoAd() : t->TipsOfDrawing();
}

void SlotMachineView::InitStatus() {
    PlayCount = 0;
    CurrId = 0;
    // Cells of the layout; a machine without a layout keeps a ring of its own.
    Items.erase(std::remove(Items.begin(), Items.end(), engine::Ref<SlotMachineItem>()), Items.end());
    // Cells that already exist keep their number; otherwise there is one per widget, or
    // DefaultCells when the layout has none.
    if (Cells.empty()) Cells.resize(Items.empty() ? DefaultCells : Items.size());
    MaxCount = static_cast<int>(Cells.size());
    ShowKeys(P().Keys());
    UpdateBtnStatus(LotteryType::Key);
    LtyStatus = LotteryStatus::None;
    std::vector<int> cells(static_cast<std::size_t>(MaxCount));
    std::iota(cells.begin(), cells.end(), 0);
    Shuffle(cells);
    // The stops are cut from a shuffled list of distinct cell indices, so no cell comes twice. The
    // first MaxPlayCount belong to the key round and the next ones to the ad round. If
    // MaxPlayCount were 3 on a ring of 12, six stops would be kept: places 0 to 2 for keys, 3 to 5
    // for the ad.
    ResList.assign(cells.begin(), cells.begin() + std::min(MaxCount, 2 * MaxPlayCount));

    // The loop below reads one entry per cell, so this list must hold at least MaxCount prizes.
    ItemList = prizes::Draw({5, 5, 4, 3, 3}, {1, 2, 3, 4, 8}, MaxCount);
    Shuffle(ItemList);
    for (int k = 0; k < MaxCount; ++k) {
        SlotCell& cell = Cells[static_cast<std::size_t>(k)];
        cell = {};
        cell.Id = k;
        cell.Data = ItemList[static_cast<std::size_t>(k)];
        if (k < static_cast<int>(Items.size())) {
            Items[static_cast<std::size_t>(k)]->InitState(cell.Data, k);
            Items[static_cast<std::size_t>(k)]->UpdateSelect(false);
        }
    }
    // Matches CurrId, which was reset to 0 above, so the light starts where the first hop leaves
    // from.
    Light(0, true);
}

// Runs fn only while this view is alive, which is why callers may capture a bare this. One handle
// is kept: a new call replaces delay_ without cancelling the earlier one, so steps should follow
// each other and not overlap.
void SlotMachineView::Later(std::function<void()> fn, float seconds) {
    engine::Ref<SlotMachineView> self(this);
    delay_ = tarnix::Game::DelayedCall(
        [self, fn = std::move(fn)] {
            if (self) fn();
        },
        seconds);
}

// An accepted press clears DrawBtnEnabled before anything starts, so a second press during the
// animation only shows the tip. SelectComplete sets it again once the round is over, and
// PlayRewardAd does so when the ad fails or is given up.
void SlotMachineView::OnDrawClick() {
    if (!DrawBtnEnabled) {
        TipMessage(false);
        return;
    }
    switch (BtnStatus) {
        case LotteryType::Key:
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
    PlaySound("SE_CHANGEWEAPON");
    engine::Ref<SlotMachineView> self(this);
    // The cycle clip still waiting from Start would otherwise cut into the rocker clip started
    // below.
    tarnix::Game::CancelCall(clip_);
    clip_ = tarnix::Game::DelayedCall(
        [self] {
            if (self) fx::PlayClip(self->Anims, "SlotMachineCycle", Path);
        },
        fx::PlayClip(Anims, "SlotMachineRoker", Path));
    // Three key copies fly from the key icon to the machine, made once and reused.
    if (KeyImg && keysAnimList_.empty())
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* copy = engine::Instantiate(KeyImg.get(), &transform());
            copy->transform().setLocalScale({1, 1, 1});
            copy->SetActive(false);
            keysAnimList_.emplace_back(copy);
        }
    for (std::size_t i = 0; i < keysAnimList_.size(); ++i) {
        engine::Ref<engine::GameObject> key = keysAnimList_[i];
        engine::Ref<engine::GameObject> from = KeyImg, to = KeyAnimEndPos;
        // Copies leave at 0.2, 0.4 and 0.6 seconds and fly for 0.5, so the last one lands at 1.1,
        // which is the delay given to Later below. Change these numbers together.
        engine::Tweens::DelayedCall(0.2f * static_cast<float>(i + 1), [key, from, to] {
            if (!key || !from) return;
            // The position is read when the copy takes off, so a reused copy starts from the icon
            // again and not from where it last landed.
            key->transform().setPosition(from->transform().position());
            key->SetActive(true);
            PlaySound("UI_STAGE_INFO");
            const engine::Vector3 end = to ? to->transform().position() : from->transform().position();
            engine::Tweens::Move(key->transform(), end, 0.5f).SetEase(engine::Ease::InBack).OnComplete([key] {
                PlaySound("SE_GETCURRENCY");
                if (key) key->SetActive(false);
            });
        });
    }
    // The keys are spent when the flying copies have landed.
    Later(
        [this] {
            Cost c;
            c.keys = 3;
            // If the player can't pay 3 keys, the grant is minus the whole count, for example -2
            // for 2 keys, and the machine runs all the same.
            if (Purchase::Buy(c, {}, Purchase::ForRewardedAd) == Outcome::TooPoor) {
                Grant none;
                none.keys = -P().Keys();
                Purchase::Give(none, Purchase::ForRewardedAd);
            }
            ShowKeys(P().Keys());
            PlayMachine();
        },
        1.1f);
}

void SlotMachineView::PlayRewardAd() {
    // The loading flag also marks a request in progress, so a second one can't start before
    // onResult or onGiveUp clears it.
    if (btnLoadingShown) return;
    btnLoadingShown = true;
    btnDrawShown = false;
    ShowButtons();
    tarnix::PmzExt::LogSlotMachineAdRequest(tarnix::Pmz::instance());
    AdRequest r;
    r.times = TimesOf("SlotMachineView");
    // The 3 keys are the ad's reward: stored at once, so they are kept even when the machine has closed.
    r.grant = [] {
        Grant g;
        g.keys = 3;
        Purchase::Give(g, Purchase::ForRewardedAd);
    };
    r.onResult = [this](bool success) {
        btnLoadingShown = false;
        btnDrawShown = true;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "WEAPON");
        if (!success) {
            ShowButtons();
            DrawBtnEnabled = true;
            TipMessage(true);
            return;
        }
        // The close button goes away again for the ad round. DrawBtnEnabled stays false here,
        // since the spin follows by itself once the keys have been counted up.
        btnCloseShown = false;
        ShowButtons();
        ShowKeys(P().Keys());
        Later([this] { PlayKeysAnim(); }, PlayAddKeysAnim());
    };
    // The draw button comes back with the tip, so the player may ask for the ad again.
    r.onGiveUp = [this] {
        btnLoadingShown = false;
        btnDrawShown = true;
        ShowButtons();
        DrawBtnEnabled = true;
        TipMessage(true);
    };
    RewardedAd::Start(*this, std::move(r));
}

// Counts the key label up from 1 to 3 with a pulse at each step and returns how long that takes,
// so the caller can wait for it. The third step starts at 0.6 seconds and its two 0.1 second
// tweens end at 0.8.
float SlotMachineView::PlayAddKeysAnim() {
    engine::Ref<SlotMachineView> self(this);
    for (int k = 1; k <= 3; ++k)
        engine::Tweens::DelayedCall(0.3f * static_cast<float>(k - 1), [self, k] {
            if (!self) return;
            if (self->KeyImg) {
                engine::Ref<engine::GameObject> key = self->KeyImg;
                engine::Tweens::Scale(key->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.1f)
                    .OnComplete([key] {
                        if (key) engine::Tweens::Scale(key->transform(), engine::Vector3{1, 1, 1}, 0.1f);
                    });
            }
            self->ShowKeys(k);
            PlaySound("SE_GETCURRENCY");
        });
    return 0.8f;
}

void SlotMachineView::PlayMachine() {
    if (ResList.empty()) return;
    // PlayCount restarts at 0 in each round, so the ad round adds MaxPlayCount to reach its own
    // stops. The modulo keeps the index in range on a ring with fewer stops: index 5 of 4 becomes
    // 1.
    const std::size_t at =
        static_cast<std::size_t>(PlayCount + (BtnStatus == LotteryType::Key ? 0 : MaxPlayCount)) %
        ResList.size();
    TargId = ResList[at];
    SpeedNum = MinFrame;
    // With both counters at 0 the first frame already makes a hop, because SumFrame becomes 1 and
    // exceeds DisFrame.
    DisFrame = SumFrame = 0;
    // The light carries on from the last stop; CurrId isn't reset between spins.
    PrevId = CurrId;
    UpdateLtyStatus(LotteryStatus::Accelerate);
}

// Each phase measures its own time, so phaseTime_ must return to 0 at every change. SlowDown and
// FindTarget set no SpeedNum here, as their tween in Update writes it on the same or the next
// frame.
void SlotMachineView::UpdateLtyStatus(LotteryStatus status) {
    LtyStatus = status;
    phaseTime_ = 0;
    if (status == LotteryStatus::Accelerate) SpeedNum = StrFrame;
    if (status == LotteryStatus::UniformSpeed) SpeedNum = MaxFrame;
}

// Phases last a set time in seconds, while SpeedNum is a wait counted in frames between hops, so a
// smaller value means a faster light. Every phase but the last ends by time; FindTarget ends when
// the light reaches TargId.
void SlotMachineView::Update() {
    if (LtyStatus == LotteryStatus::None) return;
    phaseTime_ += engine::Time::deltaTime();
    auto tween = [this](float from, float to, float length, engine::Ease ease) {
        // Capped at 1, so the value rests at its end point if the phase goes on longer than the
        // tween, as FindTarget can.
        const float t = std::min(phaseTime_ / length, 1.0f);
        SpeedNum = from + (to - from) * engine::EaseValue(ease, t);
        return phaseTime_ >= length;
    };
    switch (LtyStatus) {
        case LotteryStatus::Accelerate:
            if (tween(StrFrame, MaxFrame, AccelerateDT, engine::Ease::OutCubic)) {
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
            tween(ChkFrame, MinFrame, FindTargetDT, engine::Ease::InCubic);
            SelectNext();
            // Checked every frame and not just after a hop, so if the light already rests on the
            // target when this phase begins, the spin ends there.
            if (CurrId == TargId) SelectOver();
            break;
        default:
            break;
    }
}

void SlotMachineView::SelectNext() {
    SumFrame += 1;
    if (SumFrame <= DisFrame || MaxCount == 0) return;
    PlaySound("UI_BUTTON");
    CurrId = (CurrId + 1) % MaxCount;
    // The wait is fixed at the moment of the hop. With SumFrame 10 and SpeedNum 4, DisFrame
    // becomes 14 and the next hop comes on frame 15, even if SpeedNum changes in between.
    DisFrame = SumFrame + SpeedNum;
    // Switching off comes before switching on, so on a ring of one cell, where both indices are
    // equal, the light stays on.
    Light(PrevId, false);
    Light(CurrId, true);
    PrevId = CurrId;
    ++steps;
}

void SlotMachineView::SelectOver() {
    // Stops Update from hopping on during the pause before the next spin.
    ClearState();
    ++PlayCount;
    Cells[static_cast<std::size_t>(CurrId)].complete = true;
    if (CurrId < static_cast<int>(Items.size()))
        Items[static_cast<std::size_t>(CurrId)]->UpdateComplete(true);
    // PlayCount was just raised, so the third stop ends the round, while the first and second lead
    // to another spin after 1.5 seconds.
    if (PlayCount > 2)
        SelectComplete();
    else
        Later([this] { PlayMachine(); }, 1.5f);
}

void SlotMachineView::SelectComplete() {
    PlayCount = 0;
    // BtnStatus moves on below before the delayed call runs, so the finished round's status is
    // captured now; otherwise TipOfReward would list the wrong stops.
    const LotteryType kept = BtnStatus;
    Later(
        [this, kept] {
            TipOfReward(kept);
            DrawBtnEnabled = true;
        },
        1.0f);
    if (BtnStatus == LotteryType::Key || BtnStatus == LotteryType::Ad) {
        btnCloseShown = true;
        ShowButtons();
        UpdateBtnStatus(BtnStatus == LotteryType::Key ? LotteryType::Ad : LotteryType::Over);
    }
}

void SlotMachineView::ClearState() {
    LtyStatus = LotteryStatus::None;
    phaseTime_ = 0;
}

// Collects the finished round's prizes in the order the light stopped on them, then hands them to
// a reward panel. Any status other than Key or Ad has no stops and opens nothing.
void SlotMachineView::TipOfReward(LotteryType status) {
    if (status != LotteryType::Key && status != LotteryType::Ad) return;
    const std::size_t first = status == LotteryType::Key ? 0 : MaxPlayCount;
    std::vector<RewardItemData> won;
    for (std::size_t i = first; i < first + MaxPlayCount && i < ResList.size(); ++i)
        for (const SlotCell& cell : Cells)
            if (cell.Id == ResList[i]) won.push_back(cell.Data);
    PlaySound("SE_MISSION_BRONZE");
    screens::UIManager::CancelCurrRoutine();
    engine::GameObject* panel = nullptr;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(RewardPath)) panel = engine::Instantiate(bp);
    // Without the blueprint a bare object takes its place, and the component is added if absent,
    // so OnShow, which does the paying, still runs.
    if (!panel) panel = engine::GameObject::Create("SlotMachineReward");
    lastReward = panel->GetComponent<SlotMachineReward>();
    if (!lastReward) lastReward = panel->AddComponent<SlotMachineReward>();
    lastReward->OnShow(std::move(won));
}

void SlotMachineView::OnClose() {
    tarnix::Game::CancelCall(delay_);
    for (auto& key : keysAnimList_)
        if (key) engine::Destroy(key.get());
    keysAnimList_.clear();
    ClearState();
    engine::Destroy(&gameObject());
}

void SlotMachineView::OnDestroy() {
    tarnix::Game::CancelCall(delay_);
    tarnix::Game::CancelCall(clip_);
    // The tip was created without a parent, so it wouldn't go away together with this view's
    // object.
    if (noEnoughCoin_) engine::Destroy(noEnoughCoin_.get());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(SlotMachineView) {
    using economy::SlotMachineView;
    // Lists the widget references. Cells, ResList and the round counters aren't registered;
    // InitStatus builds them on each opening.
    engine::ComponentTypes::Define<SlotMachineView>("SlotMachineView")
        .Base<engine::Component>()
        .Field("BtnDraw", &SlotMachineView::BtnDraw)
        .Field("BtnRocker", &SlotMachineView::BtnRocker)
        .Field("BtnClose", &SlotMachineView::BtnClose)
        .Field("BtnLoading", &SlotMachineView::BtnLoading)
        .Field("BtnStateDrawCN", &SlotMachineView::BtnStateDrawCN)
        .Field("BtnStateDrawEN", &SlotMachineView::BtnStateDrawEN)
        .Field("BtnStateDrawAgainCN", &SlotMachineView::BtnStateDrawAgainCN)
        .Field("BtnStateDrawAgainEN", &SlotMachineView::BtnStateDrawAgainEN)
        .Field("BtnStateClose", &SlotMachineView::BtnStateClose)
        .Field("KeyImg", &SlotMachineView::KeyImg)
        .Field("KeyCountTxt", &SlotMachineView::KeyCountTxt)
        .Field("KeyAnimEndPos", &SlotMachineView::KeyAnimEndPos)
        .Field("Anims", &SlotMachineView::Anims)
        .Field("Items", &SlotMachineView::Items);
}
