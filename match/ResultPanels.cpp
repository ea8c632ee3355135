/*
 * Presents the result of a match, pays the rewards tied to it and leads the player on.
 * TargetPanelPath and PanelPath choose between two panels, and HandOver passes the result, a retry
 * job and the level map to whichever was opened. WinOrLosePanel shows an unlock bar and gives the
 * level's design reward; BattleResultPanel moves a marker along a reward track that pays keys and
 * boxes. Both run as chains of timers and tweens that must be stopped with the panel. Leaving ends
 * in the results functions, which open the next level's card, a gift or a rating prompt.
 */
#include "match/ResultPanels.h"

#include <algorithm>
#include <memory>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/records/SoundItemRecords.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "economy/GivingWeaponsPanel.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "economy/RewardBox.h"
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
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"
#include "screens/UnlockScreens.h"
#include "services/AdManager.h"

namespace {

std::shared_ptr<Zt::Data::PlayerProxy> Proxy() {
    return Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
}
// Without a player proxy the level is 0, while HighestLevel falls back to 1.
int PlayedLevel() {
    auto p = Proxy();
    return p ? p->param().choosenFieldID : 0;
}
int HighestLevel() {
    auto p = Proxy();
    return p ? p->maxlevel() : 1;
}
// Null both for a level without a row and for a row that holds no record, so callers need one
// check.
std::shared_ptr<Zt::Protobuf::ProChallengeData> Challenge(int level) {
    auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(level);
    return found && *found ? *found : nullptr;
}
bool TimedLevel(int level) {
    auto c = Challenge(level);
    return c && c->ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
}
// The row shares the design data's ownership, so it stays valid while it is read.
std::shared_ptr<const tarnix::data::Level> DesignLevel(int level) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(level);
    if (it == levels.end()) return nullptr;
    return {design, &it->second};
}
void Sound(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}
using game::ui::Shown;
void Shown(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
bool AdLoaded() {
    // The check for initialisation comes first, so Instance is not asked for an ad before then.
    return tarnix::AdManager::IsInitialized() && tarnix::AdManager::Instance()->HasLoadedRewardedAd();
}
float ParachuteDraw() {
    // ParachuteOffered accepts draws up to 2.5. With an even draw that is 1.5 of a range of 9.01,
    // about one offer in six.
    return GameRandom::Get().Range(1.0f, 10.01f);
}
// Plays a clip at a speed; a panel without the clip plays nothing and waits 0.
float PlayClip(const engine::Ref<engine::Animation>& a, const std::string& clip, float speed = 1) {
    if (!a || !a->GetState(clip)) return 0;
    a->Play(clip);
    if (auto* s = a->GetState(clip)) s->setSpeed(speed);
    // The length is returned as the clip reports it; the speed argument is not worked into it.
    return a->GetClip(clip)->length();
}
const char* Outcome(const Zt::Data::PlayerShootParam& p) {
    return p.winLose == Zt::Data::WinOrLose::Win ? "win" : "lose";
}
std::string Summary(const Zt::Data::PlayerShootParam& p) {
    int dollars = 0, diamonds = 0;
    // Adds up just dollars and diamonds; other currencies do not appear in the trace line.
    for (const auto& c : p.getCurrencies) {
        if (c.type() == tarnix::data::Dollar) dollars += c.value();
        if (c.type() == tarnix::data::Diamond) diamonds += c.value();
    }
    return std::string(Outcome(p)) + ", score " + std::to_string(p.score) + ", medal " +
           std::to_string(static_cast<int>(p.phase)) + ", won " + std::to_string(dollars) + " dollars " +
           std::to_string(diamonds) + " diamonds";
}

}  // namespace

namespace results {

// Actual combat has its own panel whatever the backpack setting.
std::string PanelPath(Zt::Data::GameType type, bool backpack) {
    if (type == Zt::Data::GameType::ActualCombat) return "Unpack/SettlementPanelPractice";
    return backpack ? BattleResultPanel::Path : WinOrLosePanel::Path;
}

// The track panel needs the backpack setting and a result for which the track pays something. Even
// then a design reward not yet gained comes first, because WinOrLosePanel is the one that hands it
// out.
std::string TargetPanelPath(const Zt::Data::PlayerShootParam& result) {
    if (!screens::UIManager::isOpenBackPack || !BattleResultPanel::TrackPays(result))
        return WinOrLosePanel::Path;
    const int level = PlayedLevel();
    auto design = DesignLevel(level);
    const bool rewardPending = design && !design->rewardeditems().empty() &&
                               tarnix::Player::instance().GetLevelRewardGainCount(level) == 0;
    return rewardPending ? WinOrLosePanel::Path : BattleResultPanel::Path;
}

// Cheap checks come first and the random draw last, so the draw runs just when it decides. Counts
// 0 to 5 pass, which allows six offers. Level 15 as the highest level skips the draw; levels
// ending in 6 or 0, such as 16 and 20, get no offer; level 17 is offered if the draw is 2.5 or
// less.
bool ParachuteOffered(int level, int maxLevel, bool adLoaded, int shownToday,
                      const std::function<float()>& draw) {
    if (level < 15 || !adLoaded || shownToday > 5) return false;
    if (level == 15 && maxLevel == 15) return true;
    const int last = level % 10;
    if (last == 6 || last == 0) return false;
    // A missing draw function means no offer.
    return draw && draw() <= 2.5f;
}

// Picks what follows a level switch, with the special gifts ahead of the general cases. On a
// prompt level, level 7 with highest level 6 gives currency unless already received, and level 25
// gives weapon 16 unless owned; otherwise the rating prompt comes. Off a prompt level, 25 and 38
// can give weapons 16 and 2 with the pureFree flag set, and the rest get the level card.
FollowUp ChooseFollowUp(int challengeId, bool promptLevel, int maxLevel, bool alreadyReceived,
                        const std::function<bool(int)>& owned) {
    using K = FollowUp::Kind;
    // Without an ownership function a weapon counts as not owned, so the gift is chosen.
    auto has = [&](int w) { return owned && owned(w); };
    if (promptLevel) {
        if (challengeId == 7 && maxLevel == 6 && !alreadyReceived) return {K::CurrencyGift, 0, false};
        if (challengeId == 25 && !has(16)) return {K::WeaponGift, 16, false};
        return {K::RatingPrompt, 0, false};
    }
    if (challengeId == 25 && !has(16)) return {K::WeaponGift, 16, true};
    if (challengeId == 38 && !has(2)) return {K::WeaponGift, 2, true};
    return {K::LevelCard, 0, false};
}

void ResultMusic(const std::string& sound, float delay) {
    Sound(sound);
    // The lobby music returns after the delay. The callback holds no panel, so it still runs if
    // the panel has been closed by then.
    engine::Tweens::DelayedCall(delay,
                                [] { Zt::Sound::SoundManager::Instance()->Play("BGM_LOBBY", 1, true, 1); });
}

void SendReady() {
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

// Stores the level as current and schedules what opens for it; the panel or card itself appears
// later, when the timer fires.
void LevelSwitch(int level) {
    Global::currLevel = level;
    OnPhysicalVauleNone(level);
}

// Opens the card of a level. If the level is timed and the player has already reached it, the card
// shows the next level, provided that one has a record.
void CreatEnterPanel(int level) {
    auto record = Challenge(level);
    if (record && HighestLevel() >= record->ID &&
        record->ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time)
        if (auto next = Challenge(level + 1)) record = next;
    // A level without a record still gets a card, from an empty record that carries just the
    // number.
    if (!record) {
        record = std::make_shared<Zt::Protobuf::ProChallengeData>();
        record->ID = level;
    }
    screens::EnterViewPanel::Open(record, screens::EnterViewPanel::TargetLevelAction());
}

namespace {
void OpenGift(const FollowUp& f, int level) {
    auto* go = screens::OpenPanel("UnPack/GiveGiftsPanel");
    auto* gift = go ? go->GetComponent<economy::GivingWeaponsPanel>() : nullptr;
    if (!gift) return;
    gift->level = level;
    if (f.kind == FollowUp::Kind::CurrencyGift) {
        // Cleared before the currency is given, so the gift panel is in its currency mode when the
        // call runs.
        gift->isWeapon = false;
        gift->OnGiveCurrency();
    } else {
        gift->OnGiveWeapon(f.weapon, f.pureFree);
    }
}
}  // namespace

// Waits 2.3 seconds, then opens the follow-up for the level. The level is held below the table's
// size: with 100 rows, level 100 becomes 99. An empty table leaves the level as it is.
void OnPhysicalVauleNone(int level) {
    const int records = static_cast<int>(tarnix::DataServiceCfgs::challengeDataCfgs().size());
    if (records > 0 && level >= records) level = records - 1;
    // Cancels a follow-up still waiting, so two quick switches do not open two panels.
    screens::UIManager::CancelCurrRoutine();
    screens::UIManager::cor = tarnix::Game::DelayedCall(
        [level] {
            // The choice is made when the timer fires, so ownership, highest level and the stored
            // gift flag are read as they are then.
            auto record = Challenge(level);
            const int id = record ? record->ID : level;
            const FollowUp f = ChooseFollowUp(id, Global::assessmentLevel() == id, HighestLevel(),
                                              engine::PlayerPrefs::HasKey("AlreadyReceived"), [](int w) {
                                                  return tarnix::Player::instance().IsWeaponOwn(w);
                                              });
            switch (f.kind) {
                case FollowUp::Kind::LevelCard:
                    CreatEnterPanel(level);
                    break;
                case FollowUp::Kind::RatingPrompt:
                    // The prompt opens the level's card once answered.
                    screens::ToEvaluate::Open(nullptr, level);
                    break;
                default:
                    // Both gift kinds come here; OpenGift tells them apart.
                    OpenGift(f, level);
            }
            screens::UIManager::CancelCurrRoutine();
        },
        2.3f);
}

std::function<void()> TryAgain(int level) {
    return [level] {
        // The table's size is read when the job runs, not when it is made.
        const int records = static_cast<int>(tarnix::DataServiceCfgs::challengeDataCfgs().size());
        screens::StartTargetLevel(records > 0 ? std::min(level, records) : level);
    };
}

// Gives the result to whichever of the two panel types the object carries. It returns false, with
// the map left visible, if the object is null or carries neither.
bool HandOver(engine::GameObject* panel, const Zt::Data::PlayerShootParam& shown,
              std::function<void()> tryMore, engine::GameObject* levelMap) {
    if (!panel) return false;
    // The main screen clears the medal when it takes the result; the proxy keeps it beside.
    Zt::Data::PlayerShootParam result = shown;
    // A medal already present in the result is kept; just an empty one is filled from the proxy.
    if (auto proxy = Proxy(); proxy && result.phase == Zt::Data::ShootPhase::None)
        result.phase = proxy->forBGPhase;
    // Makes sure the panels have a retry job even if the caller gave none.
    if (!tryMore) tryMore = TryAgain(PlayedLevel());
    if (auto* p = panel->GetComponent<BattleResultPanel>()) {
        p->levelMap = levelMap;
        // The map is hidden while the result covers it; the panel keeps the pointer so that its
        // buttons can show it again.
        if (levelMap) levelMap->SetActive(false);
        p->ShowWinOrLose(result, std::move(tryMore));
        return true;
    }
    if (auto* p = panel->GetComponent<WinOrLosePanel>()) {
        p->levelMap = levelMap;
        if (levelMap) levelMap->SetActive(false);
        p->showWinOrLose(result, std::move(tryMore));
        return true;
    }
    return false;
}

// Opens the panel and fills it in one go, beside the level map if there is one. Null means that
// the panel did not open or has no result component; the second case is logged.
engine::Component* OpenResultPanel(const Zt::Data::PlayerShootParam& result, Zt::Data::GameType type,
                                   std::function<void()> tryMore, engine::GameObject* levelMap) {
    const std::string path = PanelPath(type, screens::UIManager::isOpenBackPack);
    engine::GameObject* go = screens::OpenPanel(path, levelMap ? levelMap->transform().parent() : nullptr);
    if (!go) return nullptr;
    if (!HandOver(go, result, std::move(tryMore), levelMap)) {
        engine::Debug::LogError(path + " has no result panel");
        return nullptr;
    }
    if (auto* p = go->GetComponent<BattleResultPanel>()) return p;
    return go->GetComponent<WinOrLosePanel>();
}

}  // namespace results

// --- the result panel

void WinOrLosePanel::Awake() {
    Init();
}

// Runs once, from Awake or from showWinOrLose, whichever comes first, so the levels are known
// before the result is shown.
void WinOrLosePanel::Init() {
    if (inited_) return;
    inited_ = true;
    currLevel = PlayedLevel();
    MaxLevel = HighestLevel();
}

void WinOrLosePanel::Start() {
    engine::Ref<WinOrLosePanel> me(this);
    // The listener holds a Ref and tests it, since a click may arrive after the panel was
    // destroyed. Buttons absent from the layout are skipped.
    auto wire = [&](const engine::Ref<engine::Button>& b, void (WinOrLosePanel::*fn)()) {
        if (b)
            listeners_ += b->onClick.AddListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
    };
    wire(btnBack, &WinOrLosePanel::BackBtnOnClick);
    wire(fail_Home, &WinOrLosePanel::BackBtnOnClick);
    wire(CurrentLevelBtn, &WinOrLosePanel::enterLevelOnClick);
    wire(NextLevelBtn, &WinOrLosePanel::enterLevelOnClick);
    wire(nextLevelBtnCountDown, &WinOrLosePanel::enterLevelOnClick);
    wire(replay_Win, &WinOrLosePanel::Replay);
    wire(btnReward, &WinOrLosePanel::OnClickReward);
    // A timed level offers its own next button in place of next and replay.
    if (TimedLevel(currLevel)) {
        Shown(NextLevelBtn, false);
        Shown(replay_Win, false);
        Shown(nextLevelBtnCountDown, true);
    }
    SetCurrency();
}

void WinOrLosePanel::OnDestroy() {
    // Stops the pending steps before the panel goes, so no sound, tip or reward step runs for a
    // closed panel.
    for (auto& t : later_) t.Kill();
    if (levelMap)
        if (auto* a = levelMap->GetComponent<engine::Animation>())
            PlayClip(engine::Ref<engine::Animation>(a), "EnterMapViewAni", 0.7f);
}

// Runs a step after a delay, if the panel still exists. The steps capture this, which is sound
// because the Ref is tested before they run, and the handle is stored for OnDestroy to kill.
void WinOrLosePanel::Later(float seconds, std::function<void()> fn) {
    engine::Ref<WinOrLosePanel> me(this);
    later_.push_back(engine::Tweens::DelayedCall(seconds, [me, fn] {
        if (me) fn();
    }));
}

// Finds the end frame within the level's block, at 7 frames a level. The last level of a block
// counts as a full step and not as 0: if the step were 20, level 43 would end at 21 and level 40
// at 140.
int WinOrLosePanel::SliderEnd(int level) {
    const int step = SliderStep(level);
    int r = level % step;
    if (r == 0) r = step;
    return r * 7;
}

// Fills the panel and starts its timed sequence. A loss shows the score and stops there. A win
// decides the reward first, then schedules: bar trace at 1.0 s, purchase tips at 1.3 s if nothing
// is unlocked, and the unlock steps from 1.3 s.
void WinOrLosePanel::showWinOrLose(const Zt::Data::PlayerShootParam& result, std::function<void()> tryMore) {
    Init();
    param = result;
    doJob = std::move(tryMore);
    const bool win = param.winLose == Zt::Data::WinOrLose::Win;
    Shown(winState, win);
    Shown(failState, !win);
    screens::Trace(Path + ": " + Summary(param) + ", level " + std::to_string(currLevel));
    if (!win) {
        if (txtScoreFail) txtScoreFail->setText(std::to_string(param.score));
        results::ResultMusic("SE_RESULT_LOSE", 1.5f);
        PlayClip(animation, "FailAnimationNew");
        return;
    }
    results::ResultMusic("SE_CLASSIC_RESULT_WIN", 1.0f);
    PlayParachuteAni(currLevel);
    // Must run before the timers below fire, because they read isUnlock to choose between purchase
    // tips and the unlock view.
    SetWeaponUnLock();
    // A win on the highest level shows that level; a replay of an older one shows the level after
    // the highest. With highest level 12, both a win on 12 and a replay of 5 give 12 and 13 in
    // turn.
    InitSliderVaule(MaxLevel == currLevel ? currLevel : MaxLevel + 1);
    PlayClip(winAni, "WinRewardAni");
    Later(1.0f, [this] {
        if (MaxLevel == currLevel) {
            advancedTo = SliderEnd(currLevel);
            screens::Trace(Path + ": progress bar " + std::to_string(advancedTo - 7) + " to " +
                           std::to_string(advancedTo));
        }
        if (!isUnlock) Later(0.3f, [this] { ShowPurchaseTips(); });
    });
    Later(1.3f, [this] { ShowUnlockPanel(currLevel); });
}

void WinOrLosePanel::SetCurrency() {
    auto& p = tarnix::Player::instance();
    if (CoinTxt) CoinTxt->setText(Global::CurrencyScaleConversion(p.dollars()));
    if (diamondTxt) diamondTxt->setText(Global::CurrencyScaleConversion(p.diamonds()));
}

void WinOrLosePanel::ShowPurchaseTips() {
    if (suggestToBuy) suggestToBuy->ExhibitionPurchasable();
}

void WinOrLosePanel::SetScrollViewActive(bool on) {
    if (unlockPanel3D) unlockPanel3D->SetscrollView3DActive(on);
}

// Looks for a stored preference under the weapon's name; an id without a design row gives false.
bool WinOrLosePanel::getWeaponState(int32_t weaponId) const {
    const tarnix::data::Weapon* w = economy::WeaponDesign(weaponId);
    return w && engine::PlayerPrefs::HasKey(w->name());
}

UnlockProgressInfo* WinOrLosePanel::SliderOf(int level) const {
    // Level 20 is the last on the first bar and 21 the first on the second.
    return level > 20 ? sliderSecond.get() : sliderOne.get();
}

void WinOrLosePanel::InitSliderVaule(int level) {
    // The bar lands on the level's frame at once; a panel without bars keeps the block's end frame.
    endVaule = SliderEnd(level);
    UnlockProgressInfo* bar = SliderOf(level);
    if (!bar) return;
    // Leaves just the bar of this level visible, even if the layout had both on.
    for (auto* other : {sliderOne.get(), sliderSecond.get()})
        if (other) other->gameObject().SetActive(other == bar);
    // The bar's own frame replaces the computed one, so the two need not agree.
    endVaule = bar->SetButtonInfo(level);
    screens::Trace(Path + ": progress bar of level " + std::to_string(level) + " at " +
                   std::to_string(endVaule));
}

// Hides the button first, so it appears just when the offer is made.
void WinOrLosePanel::PlayParachuteAni(int level) {
    Shown(btnReward, false);
    if (!results::ParachuteOffered(level, MaxLevel, AdLoaded(), screens::UIManager::RewardExhibitionCount(),
                                   ParachuteDraw))
        return;
    // Counted when shown, not when clicked, so ignored offers use up the allowance as well.
    screens::UIManager::setRewardExhibitionCount(screens::UIManager::RewardExhibitionCount() + 1);
    parachuteShown = true;
    Shown(btnReward, true);
    PlayClip(animation, "WinRewardParachute", 0.2f);
    screens::Trace(Path + ": parachute offered");
}

void WinOrLosePanel::OnClickReward() {
    // Hidden at once, so the offer can be taken one time.
    Shown(btnReward, false);
    auto level = DesignLevel(currLevel);
    if (!settle || !level) return;
    // The panel is activated and told who opened it before its entry animation starts.
    settle->gameObject().SetActive(true);
    settle->isWinPanel = true;
    settle->winOrLose = this;
    settle->ThreeStarCurrency(*level, screens::UIManager::isOpenBackPack);
    settle->PalyEnterAni();
}

// Hides the leaving buttons while a reward is pending and shows them afterwards. On a timed level,
// replay and next stay hidden even with on set.
void WinOrLosePanel::NavigationShown(bool on) {
    Shown(replay_Win, on && !TimedLevel(currLevel));
    Shown(NextLevelBtn, on && !TimedLevel(currLevel));
    Shown(btnBack, on);
}

// Works out the level's design reward without giving it; ShowUnlockPanel hands it over later.
// Nothing happens if the reward was gained before or the level has none.
void WinOrLosePanel::SetWeaponUnLock() {
    auto level = DesignLevel(currLevel);
    if (tarnix::Player::instance().GetLevelRewardGainCount(currLevel) != 0 || !level ||
        level->rewardeditems().empty())
        return;
    // The first item decides for the whole list whether it is treated as weapons or as currency.
    if (level->rewardeditems(0).type() != tarnix::data::CurrencyItem) {
        itemType = tarnix::data::WeaponItem;
        std::vector<int32_t> ids;
        for (const auto& item : level->rewardeditems())
            if (!screens::UIManager::IsAdRewardWeapon(item.subtype())) ids.push_back(item.subtype());
        // Without the unlock view the reward stays ungained for a later win.
        if (!unlockPanel3D || ids.empty()) return;
        // The unlock view is prepared now but shown after the opening animation.
        unlockPanel3D->winOrLose = this;
        unlockPanel3D->countDownSettle = settle;
        unlockPanel3D->BatchActive(ids);
        isUnlock = true;
        // Keeps the player on the panel until the reward has been handed over.
        NavigationShown(false);
        return;
    }
    itemType = tarnix::data::CurrencyItem;
    // Amounts are summed per kind: subtype 2 adds diamonds, subtype 1 adds dollars, and another
    // subtype is logged and left out.
    for (const auto& item : level->rewardeditems()) {
        if (item.subtype() == 2)
            diamondReward += item.num();
        else if (item.subtype() == 1)
            dollarsReward += item.num();
        else
            engine::Debug::Log("can not found this type of reward");
    }
    isUnlock = true;
    NavigationShown(false);
}

// Plays the opening animation, then hands over the reward prepared by SetWeaponUnLock. Levels up
// to 80 open a cover, later ones a box.
void WinOrLosePanel::ShowUnlockPanel(int level) {
    if (!isUnlock) return;
    UnlockProgressInfo* bar = level < 21 ? sliderOne.get() : sliderSecond.get();
    float L = bar ? bar->PlayAni(level < 81 ? TreasureBoxAni::CoverOpen : TreasureBoxAni::BoxOpen) : 0;
    // Without a bar, or with one that reports no length, the panel's own clip is tried; if that is
    // missing too, the steps follow almost at once.
    if (L <= 0) L = PlayClip(animation, level < 81 ? "CoverOpen" : "BoxOpen");
    // The sounds follow the animation's length: with L = 3 they come at 1.0 and 1.5 seconds, and
    // the reward at 3.1.
    Later(L / 3, [] { Sound("SE_OPEN_BOX"); });
    Later(L * 0.5f, [] { Sound("SE_MISSION_BRONZE"); });
    Later(L + 0.1f, [this, level] {
        // The reward counts as gained once it was taken: the count panel paid it, or the weapon is owned.
        const int lv = level;
        // Holds the level by value, so it does not depend on this panel when another panel calls
        // it later.
        auto gained = [lv] { tarnix::Player::instance().SetLevelRewardGainCount(lv, 1); };
        if (itemType == tarnix::data::WeaponItem && unlockPanel3D) {
            screens::Trace(Path + ": level reward weapons");
            unlockPanel3D->gameObject().SetActive(true);
            // Set before PopupAni, so the callback is in place by the time the player can take the
            // weapon.
            if (unlockPanel3D->weaponUnlockInfo) unlockPanel3D->weaponUnlockInfo->onOwned = gained;
            unlockPanel3D->PopupAni();
        } else {
            screens::Trace(Path + ": level reward " + std::to_string(dollarsReward) + " dollars " +
                           std::to_string(diamondReward) + " diamonds");
            // The unlock view shows a currency reward if it exists; the count panel is the
            // fallback and gets the same amounts and callback.
            if (unlockPanel3D) {
                unlockPanel3D->winOrLose = this;
                unlockPanel3D->countDownSettle = settle;
                unlockPanel3D->gameObject().SetActive(true);
                unlockPanel3D->RewardCurrency(dollarsReward, diamondReward, gained);
            } else if (settle) {
                settle->gameObject().SetActive(true);
                settle->isWinPanel = true;
                settle->isReward = true;
                settle->winOrLose = this;
                settle->dollars = dollarsReward;
                settle->diamonds = diamondReward;
                settle->onPaid = gained;
                settle->PalyEnterAni();
            }
        }
        // The reward is now in the hands of the other view, so the navigation buttons may return.
        isUnlock = false;
        NavigationShown(true);
    });
}

// Closes one layer at a time: an open unlock view goes first, and the next click leaves for the
// main screen.
void WinOrLosePanel::BackBtnOnClick() {
    if (isUnlockWeapon) {
        // Back closes the unlock view first.
        if (unlockPanel3D) engine::Destroy(&unlockPanel3D->gameObject());
        isUnlockWeapon = false;
        return;
    }
    Shown(levelMap, true);
    screens::Trace(Path + ": home");
    engine::Destroy(&gameObject());
    results::SendReady();
}

// A win leads on to the next level. After a loss, CanEnter decides: if it refuses, the follow-up
// of the same level opens, otherwise the retry job runs.
void WinOrLosePanel::enterLevelOnClick() {
    Shown(levelMap, true);
    if (param.winLose == Zt::Data::WinOrLose::Win) {
        results::LevelSwitch(currLevel + 1);
    } else if (!PhysicalContrl::CanEnter()) {
        results::LevelSwitch(currLevel);
    } else {
        if (doJob) doJob();
        return;
    }
    engine::Destroy(&gameObject());
    results::SendReady();
}

void WinOrLosePanel::Replay() {
    Shown(levelMap, true);
    // Does nothing after a loss or without a job, so the panel stays open.
    if (param.winLose != Zt::Data::WinOrLose::Win || !doJob) return;
    doJob();
    // The level starts over the main scene: the panel goes, or it would cover the match and take its touches.
    engine::Destroy(&gameObject());
}

// --- the reward track

engine::GameObject* BattleResultItem::Look() const {
    // Anything that is neither box nor key is drawn as a coin.
    switch (ItemType) {
        case SettleRewardType::Box:
            return Box.get();
        case SettleRewardType::Key:
            return Key.get();
        default:
            return Coin.get();
    }
}

// One blueprint holds all three looks; just the one of the given type is left on.
void BattleResultItem::Init(int index, SettleRewardType type) {
    Index = index;
    ItemType = type;
    Shown(Box, type == SettleRewardType::Box);
    Shown(Key, type == SettleRewardType::Key);
    Shown(Coin, type == SettleRewardType::Coin);
}

void BattleResultItem::State(bool isComplete) {
    complete = isComplete;
    engine::GameObject* look = Look();
    if (!look) return;
    auto& t = look->transform();
    // The first child is the look still to be earned, the second the completed one; a look with
    // fewer children changes what it has.
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(!isComplete);
    if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(isComplete);
}

void BattleResultItem::Play() {
    // Counts the call even if the item has no animation to play.
    ++played;
    switch (ItemType) {
        case SettleRewardType::Box:
            Sound("SE_OPEN_BOX");
            PlayClip(Anim, "BoxItemAni");
            break;
        case SettleRewardType::Coin:
            PlayClip(Anim, "CoinItemAin");
            break;
        case SettleRewardType::Key:
            PlayClip(Anim, "KeyItemAni");
            break;
    }
}

bool BattleResultPanel::IsKeyDot(int dot) {
    return std::find(std::begin(KeyRewardLevels), std::end(KeyRewardLevels), dot) !=
           std::end(KeyRewardLevels);
}
bool BattleResultPanel::IsBoxDot(int dot) {
    return std::find(std::begin(BoxRewardLevels), std::end(BoxRewardLevels), dot) !=
           std::end(BoxRewardLevels);
}

// Tells beforehand whether the track will give something, with the same conditions that MoveAnim
// and RewardAnim use later; the two places must be changed together. A replay, or a level already
// rewarded, pays just a dropped key. A new key dot needs a drop and a level above 10. A new box
// needs a level above 9, with level 5 as the exception.
bool BattleResultPanel::TrackPays(const Zt::Data::PlayerShootParam& result, int currLevel, int maxLevel,
                                  int rewardMax) {
    if (result.winLose != Zt::Data::WinOrLose::Win) return false;
    const int dot = IndexOf(maxLevel);
    if (rewardMax >= maxLevel || maxLevel != currLevel) return result.dropKey;
    if (IsKeyDot(dot)) return maxLevel > 10 && result.dropKey;
    return (IsBoxDot(dot) || maxLevel == 5) && (maxLevel > 9 || maxLevel == 5);
}

bool BattleResultPanel::TrackPays(const Zt::Data::PlayerShootParam& result) {
    return TrackPays(result, PlayedLevel(), HighestLevel(),
                     engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0));
}

void BattleResultPanel::Awake() {
    InitLevels(PlayedLevel(), HighestLevel());
}

// Sets the levels the whole track is computed from. A level counts as new if it is the highest
// one, was just played, and lies above the stored rewardMaxLevel; with 12 stored, a win on 13 as
// highest is new, and a replay of 13 after its reward is not.
void BattleResultPanel::InitLevels(int currLevel, int maxLevel) {
    CurrLevel = currLevel;
    MaxLevel = maxLevel;
    IndexLevel = IndexOf(MaxLevel);
    ItemOffsetY = 0;
    IsNewRewardLevel =
        engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0) < MaxLevel && MaxLevel == CurrLevel;
    const bool timed = TimedLevel(CurrLevel);
    Shown(BtnNext, !timed);
    Shown(BtnReplay, !timed);
    Shown(BtnChallenge, timed);
}

void BattleResultPanel::OnDestroy() {
    // Ends the chain of tweens with the panel, so no later link opens the box or the slot machine.
    for (auto& t : tweens_) t.Kill();
    if (levelMap)
        if (auto* a = levelMap->GetComponent<engine::Animation>())
            PlayClip(engine::Ref<engine::Animation>(a), "EnterMapViewAni", 0.7f);
    DoJob = nullptr;
}

// Stores the tween so that it can be killed with the panel. The stored one is returned, so a
// caller's OnComplete lands on it and not on the moved-from argument.
engine::Tween& BattleResultPanel::Keep(engine::Tween t) {
    t.SetTarget(this);
    tweens_.push_back(std::move(t));
    return tweens_.back();
}

// A loss makes its buttons live at once. A win sets up the track and leaves the buttons to the end
// of the chain that MoveAnim starts, so the player cannot leave by them before the reward step.
void BattleResultPanel::ShowWinOrLose(const Zt::Data::PlayerShootParam& result,
                                      std::function<void()> tryMore) {
    ShootParam = result;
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
    // Must come before MoveAnim, which needs the dot positions and the marker's start.
    InitProgress();
    PlayClip(WinAnim, "WinRewardAni");
    PlayParachuteAni(CurrLevel);
    MoveAnim();
}

engine::Vector3 BattleResultPanel::DotAt(int dot) const {
    // A dot outside the list, such as -1 for a new level on dot 0, gives the origin raised by the
    // offset and does not read past the vector.
    if (dot < 0 || dot >= static_cast<int>(DotPos.size())) return {0, ItemOffsetY, 1};
    const auto& p = DotPos[static_cast<std::size_t>(dot)];
    return {p.x, p.y + ItemOffsetY, 1};
}

void BattleResultPanel::InitProgress() {
    DotPos.clear();
    if (Dots) {
        auto& t = Dots->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto p = t.GetChild(i)->localPosition();
            DotPos.push_back({p.x, p.y, 0});
            // Shows the dots up to the current one. Dot 0 keeps the state it has in the layout.
            if (i >= 1) t.GetChild(i)->gameObject().SetActive(i <= IndexLevel);
        }
    }
    auto among = [this](std::initializer_list<int> dots) {
        return std::find(dots.begin(), dots.end(), IndexLevel) != dots.end();
    };
    // The early track has boxes alone. From level 11 keys join, and above 30 a coin at dot 6 as
    // well.
    if (MaxLevel < 11) {
        CreateItem(SettleRewardType::Box, {5, 10});
        // Raises the marker by 30 where its dot also carries an item, so the two do not sit at the
        // same height.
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
    // For a new level the marker starts one dot back, which gives MoveAnim a step to show;
    // otherwise it stands on its dot already.
    if (PosItem) PosItem->transform().setLocalPosition(DotAt(IsNewRewardLevel ? IndexLevel - 1 : IndexLevel));
}

void BattleResultPanel::CreateItem(SettleRewardType type, const std::vector<int>& dots) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(BattleResultItem::Path);
    // The level number of dot 0 in the current block; adding a dot to it gives the level whose key
    // is looked up.
    const int blockStart = CurrLevel - IndexOf(CurrLevel);
    for (int d : dots) {
        // Without the blueprint a plain object stands in, so that Items still has an entry for
        // each dot.
        engine::GameObject* go = bp ? engine::Instantiate(bp, Container ? &Container->transform() : nullptr)
                                    : engine::GameObject::Create(
                                          "BattleResultItem", Container ? &Container->transform() : nullptr);
        auto* item = go->GetComponent<BattleResultItem>();
        if (!item) item = go->AddComponent<BattleResultItem>();
        // A dot missing from the layout puts the item at the origin.
        const auto& p =
            d < static_cast<int>(DotPos.size()) ? DotPos[static_cast<std::size_t>(d)] : engine::Vector3{};
        go->transform().setLocalPosition({p.x, p.y, 1});
        item->Init(d, type);
        if (type == SettleRewardType::Key) {
            bool got = tarnix::Player::instance().IsGetKey(blockStart + d);
            // The key of the level just won is shown as not yet got, because its animation is
            // still to come.
            if (IsNewRewardLevel && d == IndexLevel) got = false;
            item->State(got);
        } else if (IsNewRewardLevel ? d < IndexLevel : d <= IndexLevel) {
            // On a new level just the dots before the current one count as done; on a replay the
            // current one does too.
            item->State(true);
        }
        Items.emplace_back(item);
    }
}

void BattleResultPanel::UpdateKeyUI(int keys) {
    if (!Keys) return;
    auto& t = Keys->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* slot = t.GetChild(i);
        // Slots fill from the left: with 2 keys, slots 0 and 1 light up and slot 2 stays dark.
        // More keys than slots light them all.
        if (slot->childCount() > 0) slot->GetChild(0)->gameObject().SetActive(i < keys);
    }
}

// Gives null for a dot without an item, which RewardAnim takes as nothing to animate.
BattleResultItem* BattleResultPanel::FindRewardItem(int dot) const {
    for (const auto& i : Items)
        if (i && i->Index == dot) return i.get();
    return nullptr;
}

// Starts the win sequence. Without a new level there is no move: a dropped key is paid straight
// away, or the buttons go live. With one, the marker waits 1.3 seconds, moves for 0.4 and then
// calls RewardAnim.
void BattleResultPanel::MoveAnim() {
    if (!IsNewRewardLevel) {
        if (ShootParam.dropKey) {
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            // The key flies from its container here, since no marker has moved.
            KeysAnim(false);
        } else {
            BtnEnabled(true);
        }
        return;
    }
    engine::Ref<BattleResultPanel> me(this);
    Keep(engine::Tweens::DelayedCall(1.3f, [me] {
        if (!me || !me->PosItem) {
            // A layout without a marker skips the move but still gets its reward.
            if (me) me->RewardAnim();
            return;
        }
        me->Keep(engine::Tweens::LocalMove(me->PosItem->transform(), me->DotAt(me->IndexLevel), 0.4f))
            .OnComplete([me] {
                if (me) me->RewardAnim();
            });
    }));
}

// Pays what the marker's dot holds. Each way through ends in live buttons, either at once or after
// the key or box steps, and a dot without a payment goes there directly.
void BattleResultPanel::RewardAnim() {
    BattleResultItem* item = FindRewardItem(IndexLevel);
    engine::Ref<BattleResultPanel> me(this);
    if (IsKeyDot(IndexLevel)) {
        if (MaxLevel > 10 && ShootParam.dropKey) {
            if (item) item->Play();
            Sound("SE_OPEN_BOX");
            // Stored before the payment half a second later, so the level is no longer new the
            // next time the panel compares it.
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            Keep(engine::Tweens::DelayedCall(0.5f, [me] {
                if (me) me->KeysAnim(true);
            }));
        } else {
            BtnEnabled(true);
        }
        return;
    }
    if (IsBoxDot(IndexLevel) || MaxLevel == 5) {
        if (MaxLevel > 9 || MaxLevel == 5) {
            if (item) item->Play();
            engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, MaxLevel);
            Keep(engine::Tweens::DelayedCall(0.5f, [me] {
                // Opens the reward box, which then leads on by its own Next button.
                if (me) me->ShowRewardBox();
            }));
        } else {
            BtnEnabled(true);
        }
        return;
    }
    // The coin has just a sound and an animation here; nothing is granted and rewardMaxLevel is
    // not touched.
    if (IndexLevel == 6 && MaxLevel >= 30) {
        if (item) item->Play();
        Sound("SE_OPEN_BOX");
    }
    BtnEnabled(true);
}

// Grants one key, then shows it flying to its slot. The flight is decoration: each of its exits
// that finds the panel alive ends in the shared closing step, which updates the slots and goes on.
void BattleResultPanel::KeysAnim(bool fromMarker) {
    // The key is paid before its flight, so a panel left during the flight keeps it.
    economy::Grant g;
    g.keys = 1;
    economy::Purchase::Give(g, economy::Purchase::ForLevel);
    ++keysPaid;
    // Read after the grant, so the new key is included.
    const int keyCount = tarnix::Player::instance().Keys();
    screens::Trace(Path + ": key paid, " + std::to_string(keyCount) + " keys");
    engine::Ref<BattleResultPanel> me(this);
    auto after = [me, keyCount] {
        if (!me) return;
        me->UpdateKeyUI(tarnix::Player::instance().Keys());
        // With three keys or more the arrows lead to the slot machine; with fewer the buttons go
        // live.
        if (keyCount > 2)
            me->ArrowAnim();
        else
            me->BtnEnabled(true);
    };
    // A layout that lacks a part of the flight goes straight to the closing step, so the panel
    // does not stall.
    if (!KeyImg || !KeyContainer || !Keys || Keys->transform().childCount() == 0) {
        after();
        return;
    }
    const int n = Keys->transform().childCount();
    // Aims at the slot of the newest key, held within the slots there are: with 3 slots, 2 keys
    // give slot 1 and 5 keys give slot 2. The lower bound keeps the index from going below 0.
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
    // Grow, shrink back, then fly, 0.3 seconds each. Each link starts from the end of the one
    // before it.
    Keep(engine::Tweens::Scale(copy->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.3f))
        .OnComplete([me, key, to, after] {
            // If the copy was destroyed on the way, the sequence still has to finish, or the
            // buttons would stay dead.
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

// Lights the arrows one after another, then the slot, then opens the slot machine. Arrow i appears
// after i * 0.05 seconds, so the fifth comes at 0.2; the slot changes at 0.6 and the machine opens
// at 0.8.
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
            // The buttons are made live first, so the player can go on after the slot machine.
            me->BtnEnabled(true);
            me->ShowSlotMachine();
        }));
    }));
}

// Opens the box and takes over its Next action for this panel. The subscription is made before the
// box opens, so an early Next is not missed.
void BattleResultPanel::ShowRewardBox() {
    screens::UIManager::CancelCurrRoutine();
    engine::Ref<BattleResultPanel> me(this);
    // Once: the box's Next leads on to the level.
    nextLevel_ = economy::RewardBoxViwe::OnNextLevelAction.Add([me] {
        if (!me) return;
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

void BattleResultPanel::PlayParachuteAni(int level) {
    Shown(BtnReward, false);
    // A key or box dot has its own reward sequence, so no ad offer is made beside it. IndexLevel
    // must be set by then, which InitLevels does.
    if (IsKeyDot(IndexLevel) || IsBoxDot(IndexLevel)) return;
    if (!results::ParachuteOffered(level, MaxLevel, AdLoaded(), screens::UIManager::RewardExhibitionCount(),
                                   ParachuteDraw))
        return;
    screens::UIManager::setRewardExhibitionCount(screens::UIManager::RewardExhibitionCount() + 1);
    parachuteShown = true;
    Shown(BtnReward, true);
    PlayClip(Animation, "WinRewardParachute", 0.2f);
    screens::Trace(Path + ": parachute offered");
}

void BattleResultPanel::OnClickReward() {
    Shown(BtnReward, false);
    auto level = DesignLevel(CurrLevel);
    if (!Settle || !level) return;
    Settle->gameObject().SetActive(true);
    Settle->isWinPanel = true;
    Settle->ThreeStarCurrency(*level, true);
    Settle->PalyEnterAni();
}

// Makes the buttons work by adding their listeners, so until this call they do nothing. Several
// paths of the sequence lead here; the flag keeps a second call from adding each listener twice,
// which would run a click twice.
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
        // On a loss the replay button uses EnterLevelOnClick, which tests CanEnter first; Replay
        // itself does nothing after a loss.
        wire(BtnFailReplay, &BattleResultPanel::EnterLevelOnClick);
    }
}

void BattleResultPanel::BackBtnOnClick() {
    // Destroy may take effect later, so the tweens are stopped here and cannot open a further
    // panel in between.
    for (auto& t : tweens_) t.Kill();
    Shown(levelMap, true);
    screens::Trace(Path + ": home");
    engine::Destroy(&gameObject());
    results::SendReady();
}

void BattleResultPanel::Replay() {
    Shown(levelMap, true);
    if (ShootParam.winLose != Zt::Data::WinOrLose::Win || !DoJob) return;
    DoJob();
    // The level starts over the main scene: the panel goes, or it would cover the match and take its touches.
    engine::Destroy(&gameObject());
}

// After a win the panel closes and the next level's follow-up is scheduled. After a loss that
// CanEnter refuses, the same level's follow-up is scheduled; otherwise the retry job starts and
// the panel goes with it. Without a job that last case leaves the panel open.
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

// Pairs each field's string name with its member. The string does not follow when a member is
// renamed, so data that uses the name keeps working just as long as the string is kept.
ENGINE_COMPONENT_TYPES(ResultPanels) {
    using engine::ComponentTypes;
    ComponentTypes::Define<WinOrLosePanel>("WinOrLosePanel")
        .Base<engine::Component>()
        .Field("animation", &WinOrLosePanel::animation)
        .Field("winAni", &WinOrLosePanel::winAni)
        .Field("txtScoreFail", &WinOrLosePanel::txtScoreFail)
        .Field("diamondTxt", &WinOrLosePanel::diamondTxt)
        .Field("CoinTxt", &WinOrLosePanel::CoinTxt)
        .Field("replay_Win", &WinOrLosePanel::replay_Win)
        .Field("CurrentLevelBtn", &WinOrLosePanel::CurrentLevelBtn)
        .Field("NextLevelBtn", &WinOrLosePanel::NextLevelBtn)
        .Field("nextLevelBtnCountDown", &WinOrLosePanel::nextLevelBtnCountDown)
        .Field("fail_Home", &WinOrLosePanel::fail_Home)
        .Field("btnBack", &WinOrLosePanel::btnBack)
        .Field("btnReward", &WinOrLosePanel::btnReward)
        .Field("winState", &WinOrLosePanel::winState)
        .Field("failState", &WinOrLosePanel::failState)
        .Field("settle", &WinOrLosePanel::settle)
        .Field("suggestToBuy", &WinOrLosePanel::suggestToBuy)
        .Field("unlockPanel3D", &WinOrLosePanel::unlockPanel3D)
        .Field("sliderOne", &WinOrLosePanel::sliderOne)
        .Field("sliderSecond", &WinOrLosePanel::sliderSecond);
    ComponentTypes::Define<BattleResultItem>("BattleResultItem")
        .Base<engine::Component>()
        .Field("Box", &BattleResultItem::Box)
        .Field("Key", &BattleResultItem::Key)
        .Field("Coin", &BattleResultItem::Coin)
        .Field("Anim", &BattleResultItem::Anim);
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
