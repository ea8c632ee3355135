/*
 * Shows the result of a match: the win or fail state, the reward track with its marker, the
 * payment of a level's key or box, and the buttons that lead on. Awake fixes the level numbers;
 * ShowWinOrLose then stores the result and, on a win, runs InitProgress, PlayParachuteAni and
 * MoveAnim in that order. MoveAnim leads on to RewardAnim, KeysAnim and ArrowAnim through delayed
 * tweens, and the chain ends in live buttons or an opened reward box. The stored rewardMaxLevel
 * mark tells whether a level's track reward is still due, and TrackPays works out the same answer
 * from numbers alone.
 */
#include "match/BattleResultPanel.h"

#include <algorithm>
#include <memory>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProSoundCfg.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "detail/ResultPanelHelpers.h"
#include "economy/GivingWeaponsPanel.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "economy/RewardBoxItem.h"
#include "economy/RewardBoxViwe.h"
#include "economy/RewardItemData.h"
#include "economy/SuggestToBuyInfo.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "match/Results.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "screens/UnlockPanel.h"
#include "screens/UnlockPanel3D.h"
#include "screens/WeaponUnlockInfo3D.h"
#include "services/AdManager.h"

using namespace results::detail;

bool BattleResultPanel::IsKeyDot(int dot) {
    return std::find(std::begin(KeyRewardLevels), std::end(KeyRewardLevels), dot) !=
           std::end(KeyRewardLevels);
}
bool BattleResultPanel::IsBoxDot(int dot) {
    return std::find(std::begin(BoxRewardLevels), std::end(BoxRewardLevels), dot) !=
           std::end(BoxRewardLevels);
}

// Foretells whether MoveAnim and RewardAnim will pay, so the conditions here and there must change
// together. A level that is not the highest, or is already marked, pays just its dropped key. A
// newly reached box dot at level 8 gives false, because 8 is neither above 9 nor equal to 5; at
// level 13 it gives true.
bool BattleResultPanel::TrackPays(const Zt::Data::PlayerShootParam& result, int currLevel, int maxLevel,
                                  int rewardMax) {
    if (result.winLose != Zt::Data::WinOrLose::Win) return false;
    const int dot = IndexOf(maxLevel);
    if (rewardMax >= maxLevel || maxLevel != currLevel) return result.dropKey;
    if (IsKeyDot(dot)) return maxLevel > 10 && result.dropKey;
    return (IsBoxDot(dot) || maxLevel == 5) && (maxLevel > 9 || maxLevel == 5);
}

// Reads the stored mark at the moment of the call. Paying moves that mark to MaxLevel, after which
// the answer falls back to dropKey, so ask before the track animation runs.
bool BattleResultPanel::TrackPays(const Zt::Data::PlayerShootParam& result) {
    return TrackPays(result, PlayedLevel(), HighestLevel(),
                     engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0));
}

void BattleResultPanel::Awake() {
    InitLevels(PlayedLevel(), HighestLevel());
}

void BattleResultPanel::InitLevels(int currLevel, int maxLevel) {
    CurrLevel = currLevel;
    MaxLevel = maxLevel;
    // The track follows the highest level, not the played one: a replay of an older level still
    // shows the dots up to MaxLevel.
    IndexLevel = IndexOf(MaxLevel);
    ItemOffsetY = 0;
    // Decided once, so the later writes to the mark do not change how this panel behaves. With
    // mark 12 and highest level 13, playing 13 is new, while replaying 12 is not.
    IsNewRewardLevel =
        engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0) < MaxLevel && MaxLevel == CurrLevel;
    // On a timed level BtnChallenge stands in for both other buttons; it is wired to the same
    // handler as BtnNext.
    const bool timed = TimedLevel(CurrLevel);
    Shown(BtnNext, !timed);
    Shown(BtnReplay, !timed);
    Shown(BtnChallenge, timed);
}

// Killing the tweens stops the pending steps of the reward chain, and clearing DoJob lets go of
// whatever the caller's function captured.
void BattleResultPanel::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    if (levelMap)
        if (auto* a = levelMap->GetComponent<engine::Animation>())
            PlayClip(engine::Ref<engine::Animation>(a), "EnterMapViewAni", 0.7f);
    DoJob = nullptr;
}

// Ties the tween to this panel and stores it so that OnDestroy and BackBtnOnClick can kill it. The
// result refers to the entry inside tweens_, so chain OnComplete on it at once instead of holding
// it across another Keep.
engine::Tween& BattleResultPanel::Keep(engine::Tween t) {
    t.SetTarget(this);
    tweens_.push_back(std::move(t));
    return tweens_.back();
}

// Needs the level fields from InitLevels. A loss gets its buttons immediately; a win gets them
// when the reward chain has ended, so a new branch in that chain must also reach BtnEnabled or
// open something that leads on.
void BattleResultPanel::ShowWinOrLose(const Zt::Data::PlayerShootParam& result,
                                      std::function<void()> tryMore) {
    ShootParam = result;
    // Kept for later: Replay runs it after a win, and EnterLevelOnClick runs it to retry after a
    // loss.
    DoJob = std::move(tryMore);
    if (TxtDollar) TxtDollar->setText(Global::CurrencyScaleConversion(tarnix::Player::instance().dollars()));
    const bool win = ShootParam.winLose == Zt::Data::WinOrLose::Win;
    results::ResultMusic(win ? "SE_CLASSIC_RESULT_WIN" : "SE_RESULT_LOSE", win ? 1.0f : 1.5f);
    Shown(WinState, win);
    Shown(FailState, !win);
    screens::Trace(Path + ": " + Summary(ShootParam) + ", level " + std::to_string(CurrLevel));
    if (!win) {
        if (TxtFailScore) TxtFailScore->setText(std::to_string(ShootParam.score));
        PlayClip(Animation, "FailAnimationNew");
        BtnEnabled(false);
        return;
    }
    Sound("SE_CLASSIC_RESULT_WIN");
    InitProgress();
    PlayClip(WinAnim, "WinRewardAni");
    PlayParachuteAni(CurrLevel);
    MoveAnim();
}

// A dot outside DotPos yields x 0 at the current offset instead of reading past the end. This
// happens when IndexLevel is 0 on a new level, since InitProgress then asks for dot -1.
engine::Vector3 BattleResultPanel::DotAt(int dot) const {
    if (dot < 0 || dot >= static_cast<int>(DotPos.size())) return {0, ItemOffsetY, 1};
    const auto& p = DotPos[static_cast<std::size_t>(dot)];
    return {p.x, p.y + ItemOffsetY, 1};
}

// The dot positions are gathered first because CreateItem and DotAt both read them, and
// ItemOffsetY must be settled before the marker is placed at the end.
void BattleResultPanel::InitProgress() {
    DotPos.clear();
    if (Dots) {
        auto& t = Dots->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto p = t.GetChild(i)->localPosition();
            DotPos.push_back({p.x, p.y, 0});
            // Child 0 keeps its state. With IndexLevel 4, children 1 to 4 are shown and those from
            // 5 up are hidden.
            if (i >= 1) t.GetChild(i)->gameObject().SetActive(i <= IndexLevel);
        }
    }
    auto among = [this](std::initializer_list<int> dots) {
        return std::find(dots.begin(), dots.end(), IndexLevel) != dots.end();
    };
    // Up to level 10 the track holds just boxes at 5 and 10. From 11 on it has boxes at 3, 8 and
    // 10 and keys at 1, 4 and 7, and above 30 a coin joins at 6. When the current dot carries an
    // item, the marker is raised by 30 to clear it.
    if (MaxLevel < 11) {
        CreateItem(SettleRewardType::Box, {5, 10});
        if (among({5, 10})) ItemOffsetY = 30;
    } else {
        CreateItem(SettleRewardType::Box, {3, 8, 10});
        CreateItem(SettleRewardType::Key, {1, 4, 7});
        if (among({1, 4, 7, 3, 8, 10})) ItemOffsetY = 30;
        if (MaxLevel > 30) {
            CreateItem(SettleRewardType::Coin, {6});
            if (IndexLevel == 6) ItemOffsetY = 30;
        }
    }
    UpdateKeyUI(tarnix::Player::instance().Keys());
    // On a new level the marker starts one dot back, so that MoveAnim has a step to show: for
    // IndexLevel 6 it waits at 5 and slides to 6.
    if (PosItem) PosItem->transform().setLocalPosition(DotAt(IsNewRewardLevel ? IndexLevel - 1 : IndexLevel));
}

void BattleResultPanel::CreateItem(SettleRewardType type, const std::vector<int>& dots) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(BattleResultItem::Path);
    // The level that dot 0 stands for, used to turn a dot back into a level. If IndexOf places
    // level 23 at dot 3, the block starts at 20 and dot 4 asks for the key of level 24.
    const int blockStart = CurrLevel - IndexOf(CurrLevel);
    for (int d : dots) {
        // Without the blueprint a bare object takes its place and gets the component below, so
        // FindRewardItem still finds an entry for this dot.
        engine::GameObject* go = bp ? engine::Instantiate(bp, Container ? &Container->transform() : nullptr)
                                    : engine::GameObject::Create(
                                          "BattleResultItem", Container ? &Container->transform() : nullptr);
        auto* item = go->GetComponent<BattleResultItem>();
        if (!item) item = go->AddComponent<BattleResultItem>();
        const auto& p =
            d < static_cast<int>(DotPos.size()) ? DotPos[static_cast<std::size_t>(d)] : engine::Vector3{};
        go->transform().setLocalPosition({p.x, p.y, 1});
        item->Init(d, type);
        if (type == SettleRewardType::Key) {
            // Keys go by the player's record and not by their place on the track, since a key dot
            // can be passed without a dropped key.
            bool got = tarnix::Player::instance().IsGetKey(blockStart + d);
            // The dot just reached starts as not taken, whatever the record says, because
            // RewardAnim has yet to play it.
            if (IsNewRewardLevel && d == IndexLevel) got = false;
            item->State(got);
        } else if (IsNewRewardLevel ? d < IndexLevel : d <= IndexLevel) {
            // Boxes and coins go by position: on a new level the current dot is left out,
            // otherwise it counts as taken. With IndexLevel 8, the box at 8 is marked on a replay
            // but not on the first win.
            item->State(true);
        }
        Items.emplace_back(item);
    }
}

// Shows the first child of as many slots as there are keys: 2 keys light slots 0 and 1. A count
// above the number of slots simply lights them all.
void BattleResultPanel::UpdateKeyUI(int keys) {
    if (!Keys) return;
    auto& t = Keys->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* slot = t.GetChild(i);
        if (slot->childCount() > 0) slot->GetChild(0)->gameObject().SetActive(i < keys);
    }
}

// Returns null for a dot without an item or one whose item is gone; RewardAnim then skips the
// item's animation but still pays.
BattleResultItem* BattleResultPanel::FindRewardItem(int dot) const {
    for (const auto& i : Items)
        if (i && i->Index == dot) return i.get();
    return nullptr;
}

void BattleResultPanel::MoveAnim() {
    if (!IsNewRewardLevel) {
        if (ShootParam.dropKey) {
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            KeysAnim(false);
        } else {
            BtnEnabled(true);
        }
        return;
    }
    engine::Ref<BattleResultPanel> me(this);
    Keep(engine::Tweens::DelayedCall(1.3f, [me] {
        // A missing marker must not block the reward, so the chain goes straight on; a missing
        // panel ends it.
        if (!me || !me->PosItem) {
            if (me) me->RewardAnim();
            return;
        }
        me->Keep(engine::Tweens::LocalMove(me->PosItem->transform(), me->DotAt(me->IndexLevel), 0.4f))
            .OnComplete([me] {
                if (me) me->RewardAnim();
            });
    }));
}

// Each branch either enables the buttons or hands over to KeysAnim or ShowRewardBox. The mark is
// moved in the paying branches alone, before their half-second delay, so leaving during that delay
// does not make the level count as new again.
void BattleResultPanel::RewardAnim() {
    BattleResultItem* item = FindRewardItem(IndexLevel);
    engine::Ref<BattleResultPanel> me(this);
    if (IsKeyDot(IndexLevel)) {
        if (MaxLevel > 10 && ShootParam.dropKey) {
            if (item) item->Play();
            Sound("SE_OPEN_BOX");
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            Keep(engine::Tweens::DelayedCall(0.5f, [me] {
                if (me) me->KeysAnim(true);
            }));
        } else {
            BtnEnabled(true);
        }
        return;
    }
    // Level 5 has its own test because the early track carries a box there. A box dot reached
    // below level 10 otherwise pays nothing and goes straight to the buttons.
    if (IsBoxDot(IndexLevel) || MaxLevel == 5) {
        if (MaxLevel > 9 || MaxLevel == 5) {
            if (item) item->Play();
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            Keep(engine::Tweens::DelayedCall(0.5f, [me] {
                if (me) me->ShowRewardBox();
            }));
        } else {
            BtnEnabled(true);
        }
        return;
    }
    // This dot just plays its item: nothing is granted and the mark stays, in line with TrackPays,
    // which answers false here.
    if (IndexLevel == 6 && MaxLevel >= 30) {
        if (item) item->Play();
        Sound("SE_OPEN_BOX");
    }
    BtnEnabled(true);
}

// Pays one key and flies a copy of KeyImg to its slot in three tweens of 0.3 seconds each, from
// the marker after a track reward or from KeyContainer otherwise.
void BattleResultPanel::KeysAnim(bool fromMarker) {
    // The key is paid before its flight, so a panel left during the flight keeps it.
    economy::Grant g;
    g.keys = 1;
    economy::Purchase::Give(g, economy::Purchase::ForLevel);
    ++keysPaid;
    const int keyCount = tarnix::Player::instance().Keys();
    screens::Trace(Path + ": key paid, " + std::to_string(keyCount) + " keys");
    engine::Ref<BattleResultPanel> me(this);
    // The common end of all paths below. The choice uses the count taken right after payment, so a
    // third key (keyCount 3) leads to the arrows and the slot machine, while the slots show the
    // count as it is by then.
    auto after = [me, keyCount] {
        if (!me) return;
        me->UpdateKeyUI(tarnix::Player::instance().Keys());
        if (keyCount > 2)
            me->ArrowAnim();
        else
            me->BtnEnabled(true);
    };
    // Without the parts for the flight, the chain still has to finish, or the buttons would stay
    // dead.
    if (!KeyImg || !KeyContainer || !Keys || Keys->transform().childCount() == 0) {
        after();
        return;
    }
    const int n = Keys->transform().childCount();
    // The slot of the newest key, held within the slots that exist. With three slots, 2 keys give
    // slot 1 and 5 keys give slot 2; a count of 0 would give -1 and is raised to 0.
    int target = std::min(n - 1, keyCount - 1);
    if (target < 1) target = 0;
    engine::Transform* slot = Keys->transform().GetChild(target);
    engine::GameObject* copy = engine::Instantiate(KeyImg.get(), &KeyContainer->transform());
    copy->transform().setPosition(fromMarker && PosItem ? PosItem->transform().position()
                                                        : KeyContainer->transform().position());
    copy->SetActive(true);
    Sound("SE_OPEN_BOX");
    engine::Ref<engine::GameObject> key(copy);
    const engine::Vector3 to = slot->position();
    Keep(engine::Tweens::Scale(copy->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.3f))
        .OnComplete([me, key, to, after] {
            // If the flying copy is gone, the rest of the flight is skipped but the closing step
            // still runs.
            if (!me || !key) return after();
            me->Keep(engine::Tweens::Scale(key->transform(), engine::Vector3{1, 1, 1}, 0.3f))
                .OnComplete([me, key, to, after] {
                    if (!me || !key) return after();
                    Sound("UI_STAGE_INFO");
                    me->Keep(engine::Tweens::Move(key->transform(), to, 0.3f)).OnComplete([key, after] {
                        Sound("SE_GETCURRENCY");
                        if (key) engine::Destroy(key.get());
                        after();
                    });
                });
        });
}

// Lights the arrows one after another, child i at i * 0.05 seconds, so the fourth appears at 0.15.
// The slot changes its look at 0.6 seconds and the machine opens 0.2 later; more than twelve
// arrows would still be lighting up when the slot changes.
void BattleResultPanel::ArrowAnim() {
    Shown(Arrows, true);
    engine::Ref<BattleResultPanel> me(this);
    if (Arrows)
        for (int i = 0; i < Arrows->transform().childCount(); ++i) {
            engine::Ref<engine::GameObject> arrow(&Arrows->transform().GetChild(i)->gameObject());
            arrow->SetActive(false);
            Keep(engine::Tweens::DelayedCall(static_cast<float>(i) * 0.05f, [arrow] {
                if (arrow) arrow->SetActive(true);
            }));
        }
    Keep(engine::Tweens::DelayedCall(0.6f, [me] {
        if (!me) return;
        if (me->Slot && me->Slot->transform().childCount() > 1) {
            me->Slot->transform().GetChild(0)->gameObject().SetActive(false);
            me->Slot->transform().GetChild(1)->gameObject().SetActive(true);
        }
        Sound("UI_TIMERACE_ENTRYFEE");
        me->Keep(engine::Tweens::DelayedCall(0.2f, [me] {
            if (!me) return;
            // Made live before the slot machine opens, so ShowSlotMachine needs no fallback when
            // the panel fails to open.
            me->BtnEnabled(true);
            me->ShowSlotMachine();
        }));
    }));
}

// The subscription is made before the box opens, so its Next finds a listener. While the box is
// open this panel's buttons stay unwired, because BtnEnabled runs only if opening fails.
void BattleResultPanel::ShowRewardBox() {
    screens::UIManager::CancelCurrRoutine();
    engine::Ref<BattleResultPanel> me(this);
    // Once: the box's Next leads on to the level.
    nextLevel_ = economy::RewardBoxViwe::OnNextLevelAction.Add([me] {
        if (!me) return;
        // Disconnected before entering the level, since a second signal would switch the level
        // again.
        me->nextLevel_.disconnect();
        me->EnterLevelOnClick();
    });
    opened = RewardBoxPath;
    // Without the box the panel's own buttons lead on.
    if (!screens::OpenPanel(RewardBoxPath)) BtnEnabled(true);
}

void BattleResultPanel::ShowSlotMachine() {
    screens::UIManager::CancelCurrRoutine();
    opened = SlotMachinePath;
    screens::OpenPanel(SlotMachinePath);
}

// Key and box dots already have a reward of their own, so they get no parachute. The offer can be
// seen before it can be pressed, as BtnReward is wired in BtnEnabled at the end of the chain.
void BattleResultPanel::PlayParachuteAni(int level) {
    Shown(BtnReward, false);
    if (IsKeyDot(IndexLevel) || IsBoxDot(IndexLevel)) return;
    if (!results::ParachuteOffered(level, MaxLevel, AdLoaded(), screens::UIManager::RewardExhibitionCount(),
                                   ParachuteDraw))
        return;
    // Counted after the draw, which has to see the number of earlier offers, and only when the
    // offer is really shown.
    screens::UIManager::setRewardExhibitionCount(screens::UIManager::RewardExhibitionCount() + 1);
    parachuteShown = true;
    Shown(BtnReward, true);
    PlayClip(Animation, "WinRewardParachute", 0.2f);
    screens::Trace(Path + ": parachute offered");
}

// Hiding the button first prevents a second press. The amounts must be set before PalyEnterAni,
// which picks its clip and counts from them.
void BattleResultPanel::OnClickReward() {
    Shown(BtnReward, false);
    auto level = DesignLevel(CurrLevel);
    if (!Settle || !level) return;
    Settle->gameObject().SetActive(true);
    // As a win panel, the settlement pays straight to the player, leaves the lottery buff alone
    // and destroys just itself when done.
    Settle->isWinPanel = true;
    Settle->ThreeStarCurrency(*level, true);
    Settle->PalyEnterAni();
}

// Wires the buttons of one state, once. Later calls are ignored, because a second listener on the
// same button would run its handler twice per press.
void BattleResultPanel::BtnEnabled(bool win) {
    if (buttonsLive) return;
    buttonsLive = true;
    engine::Ref<BattleResultPanel> me(this);
    auto wire = [&](const engine::Ref<engine::Button>& b, void (BattleResultPanel::*fn)()) {
        if (b)
            listeners_ += b->onClick.AddListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
    };
    screens::Trace(Path + ": buttons live");
    if (win) {
        wire(BtnBack, &BattleResultPanel::BackBtnOnClick);
        wire(BtnNext, &BattleResultPanel::EnterLevelOnClick);
        wire(BtnReplay, &BattleResultPanel::Replay);
        wire(BtnChallenge, &BattleResultPanel::EnterLevelOnClick);
        wire(BtnReward, &BattleResultPanel::OnClickReward);
    } else {
        wire(BtnFailHome, &BattleResultPanel::BackBtnOnClick);
        wire(BtnFailReplay, &BattleResultPanel::EnterLevelOnClick);
    }
}

void BattleResultPanel::BackBtnOnClick() {
    // Stops the reward chain, so no later step opens the box or the slot machine once the player
    // has gone home. A key already paid is not affected.
    for (auto& t : tweens_) t.Kill();
    Shown(levelMap, true);
    screens::Trace(Path + ": home");
    engine::Destroy(&gameObject());
    results::SendReady();
}

void BattleResultPanel::Replay() {
    Shown(levelMap, true);
    // Without a stored function there is nothing to start, so the panel stays open with its other
    // buttons.
    if (ShootParam.winLose != Zt::Data::WinOrLose::Win || !DoJob) return;
    DoJob();
    // The level starts over the main scene: the panel goes, or it would cover the match and take its touches.
    engine::Destroy(&gameObject());
}

// Serves the next, challenge and fail-replay buttons as well as the reward box's Next. A win at
// level 12 switches to 13; a loss retries through DoJob if CanEnter allows it, and otherwise
// switches to the same level. SendReady is sent after a switch but not after DoJob, which starts
// the match itself.
void BattleResultPanel::EnterLevelOnClick() {
    Shown(levelMap, true);
    if (ShootParam.winLose == Zt::Data::WinOrLose::Win) {
        results::LevelSwitch(CurrLevel + 1);
    } else if (!PhysicalContrl::CanEnter()) {
        results::LevelSwitch(CurrLevel);
    } else {
        if (!DoJob) return;
        DoJob();
        engine::Destroy(&gameObject());
        return;
    }
    engine::Destroy(&gameObject());
    results::SendReady();
}

// Each string is the registered name and is independent of the member pointer beside it, so
// renaming a member does not rename its field. Working state such as DotPos, Items and tweens_ is
// left out, as the panel builds it while running.
ENGINE_COMPONENT_TYPES(BattleResultPanel) {
    using engine::ComponentTypes;
    ComponentTypes::Define<BattleResultPanel>("BattleResultPanel")
        .Base<engine::Component>()
        .Field("WinState", &BattleResultPanel::WinState)
        .Field("FailState", &BattleResultPanel::FailState)
        .Field("BtnBack", &BattleResultPanel::BtnBack)
        .Field("BtnReplay", &BattleResultPanel::BtnReplay)
        .Field("BtnNext", &BattleResultPanel::BtnNext)
        .Field("BtnChallenge", &BattleResultPanel::BtnChallenge)
        .Field("BtnReward", &BattleResultPanel::BtnReward)
        .Field("BtnFailHome", &BattleResultPanel::BtnFailHome)
        .Field("BtnFailReplay", &BattleResultPanel::BtnFailReplay)
        .Field("TxtDollar", &BattleResultPanel::TxtDollar)
        .Field("TxtFailScore", &BattleResultPanel::TxtFailScore)
        .Field("Keys", &BattleResultPanel::Keys)
        .Field("KeyImg", &BattleResultPanel::KeyImg)
        .Field("KeyContainer", &BattleResultPanel::KeyContainer)
        .Field("Arrows", &BattleResultPanel::Arrows)
        .Field("Slot", &BattleResultPanel::Slot)
        .Field("Dots", &BattleResultPanel::Dots)
        .Field("Container", &BattleResultPanel::Container)
        .Field("PosItem", &BattleResultPanel::PosItem)
        .Field("Settle", &BattleResultPanel::Settle)
        .Field("Animation", &BattleResultPanel::Animation)
        .Field("WinAnim", &BattleResultPanel::WinAnim);
}
