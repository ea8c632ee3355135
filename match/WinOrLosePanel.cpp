#include "match/WinOrLosePanel.h"

#include <algorithm>
#include <memory>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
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
#include "screens/UnlockProgressInfo.h"
#include "screens/WeaponUnlockInfo3D.h"
#include "services/AdManager.h"

using namespace results::detail;

// --- the result panel

void WinOrLosePanel::Awake() {
    Init();
}

void WinOrLosePanel::Init() {
    if (inited_) return;
    inited_ = true;
    currLevel = PlayedLevel();
    MaxLevel = HighestLevel();
}

void WinOrLosePanel::Start() {
    engine::Ref<WinOrLosePanel> me(this);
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
    if (TimedLevel(currLevel)) {
        Shown(NextLevelBtn, false);
        Shown(replay_Win, false);
        Shown(nextLevelBtnCountDown, true);
    }
    SetCurrency();
}

void WinOrLosePanel::OnDestroy() {
    for (auto& t : later_) t.Kill();
    if (levelMap)
        if (auto* a = levelMap->GetComponent<engine::Animation>())
            PlayClip(engine::Ref<engine::Animation>(a), "EnterMapViewAni", 0.7f);
}

void WinOrLosePanel::Later(float seconds, std::function<void()> fn) {
    engine::Ref<WinOrLosePanel> me(this);
    later_.push_back(engine::Tweens::DelayedCall(seconds, [me, fn] {
        if (me) fn();
    }));
}

int WinOrLosePanel::SliderEnd(int level) {
    const int step = SliderStep(level);
    int r = level % step;
    if (r == 0) r = step;
    return r * 7;
}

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
    SetWeaponUnLock();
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

bool WinOrLosePanel::getWeaponState(int32_t weaponId) const {
    const tarnix::data::Weapon* w = economy::WeaponDesign(weaponId);
    return w && engine::PlayerPrefs::HasKey(w->name());
}

UnlockProgressInfo* WinOrLosePanel::SliderOf(int level) const {
    return level > 20 ? sliderSecond.get() : sliderOne.get();
}

void WinOrLosePanel::InitSliderVaule(int level) {
    // The bar lands on the level's frame at once; a panel without bars keeps the block's end frame.
    endVaule = SliderEnd(level);
    UnlockProgressInfo* bar = SliderOf(level);
    if (!bar) return;
    for (auto* other : {sliderOne.get(), sliderSecond.get()})
        if (other) other->gameObject().SetActive(other == bar);
    endVaule = bar->SetButtonInfo(level);
    screens::Trace(Path + ": progress bar of level " + std::to_string(level) + " at " +
                   std::to_string(endVaule));
}

void WinOrLosePanel::PlayParachuteAni(int level) {
    Shown(btnReward, false);
    if (!results::ParachuteOffered(level, MaxLevel, AdLoaded(), screens::UIManager::RewardExhibitionCount(),
                                   ParachuteDraw))
        return;
    screens::UIManager::setRewardExhibitionCount(screens::UIManager::RewardExhibitionCount() + 1);
    parachuteShown = true;
    Shown(btnReward, true);
    PlayClip(animation, "WinRewardParachute", 0.2f);
    screens::Trace(Path + ": parachute offered");
}

void WinOrLosePanel::OnClickReward() {
    Shown(btnReward, false);
    auto level = DesignLevel(currLevel);
    if (!settle || !level) return;
    settle->gameObject().SetActive(true);
    settle->isWinPanel = true;
    settle->winOrLose = this;
    settle->ThreeStarCurrency(*level, screens::UIManager::isOpenBackPack);
    settle->PalyEnterAni();
}

void WinOrLosePanel::NavigationShown(bool on) {
    Shown(replay_Win, on && !TimedLevel(currLevel));
    Shown(NextLevelBtn, on && !TimedLevel(currLevel));
    Shown(btnBack, on);
}

void WinOrLosePanel::SetWeaponUnLock() {
    auto level = DesignLevel(currLevel);
    if (tarnix::Player::instance().GetLevelRewardGainCount(currLevel) != 0 || !level ||
        level->rewardeditems().empty())
        return;
    if (level->rewardeditems(0).type() != tarnix::data::CurrencyItem) {
        itemType = tarnix::data::WeaponItem;
        std::vector<int32_t> ids;
        for (const auto& item : level->rewardeditems())
            if (!screens::UIManager::IsAdRewardWeapon(item.subtype())) ids.push_back(item.subtype());
        // Without the unlock view the reward stays ungained for a later win.
        if (!unlockPanel3D || ids.empty()) return;
        unlockPanel3D->winOrLose = this;
        unlockPanel3D->countDownSettle = settle;
        unlockPanel3D->BatchActive(ids);
        isUnlock = true;
        NavigationShown(false);
        return;
    }
    itemType = tarnix::data::CurrencyItem;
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

void WinOrLosePanel::ShowUnlockPanel(int level) {
    if (!isUnlock) return;
    UnlockProgressInfo* bar = level < 21 ? sliderOne.get() : sliderSecond.get();
    float L = bar ? bar->PlayAni(level < 81 ? TreasureBoxAni::CoverOpen : TreasureBoxAni::BoxOpen) : 0;
    if (L <= 0) L = PlayClip(animation, level < 81 ? "CoverOpen" : "BoxOpen");
    Later(L / 3, [] { Sound("SE_OPEN_BOX"); });
    Later(L * 0.5f, [] { Sound("SE_MISSION_BRONZE"); });
    Later(L + 0.1f, [this, level] {
        // The reward counts as gained once it was taken: the count panel paid it, or the weapon is owned.
        const int lv = level;
        auto gained = [lv] { tarnix::Player::instance().SetLevelRewardGainCount(lv, 1); };
        if (itemType == tarnix::data::WeaponItem && unlockPanel3D) {
            screens::Trace(Path + ": level reward weapons");
            unlockPanel3D->gameObject().SetActive(true);
            if (unlockPanel3D->weaponUnlockInfo) unlockPanel3D->weaponUnlockInfo->onOwned = gained;
            unlockPanel3D->PopupAni();
        } else {
            screens::Trace(Path + ": level reward " + std::to_string(dollarsReward) + " dollars " +
                           std::to_string(diamondReward) + " diamonds");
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
        isUnlock = false;
        NavigationShown(true);
    });
}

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
    if (param.winLose != Zt::Data::WinOrLose::Win || !doJob) return;
    doJob();
    // The level starts over the main scene: the panel goes, or it would cover the match and take its touches.
    engine::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(WinOrLosePanel) {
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
}
