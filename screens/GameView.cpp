/*
 * Runs the buttons of the main screen. Shop, gift and reward buttons hand over to another panel,
 * which is opened before this screen destroys itself; the settings button fills and opens a box
 * inside the screen; the level button offers the card of the next level, if need be after a rating
 * prompt. A KpGameView on the same object supplies the mediator for the sound switches and starts
 * the practice levels chosen through enterCtrl.
 */
#include "screens/GameView.h"

#include <fmt/format.h>

#include "battle/BattleRoomManager.h"
#include "battle/PraBattleResultPanel.h"
#include "battle/WinOrLoseOfPractice.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/fsm/FramerateController.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "match/BattleResultItem.h"
#include "match/BattleResultPanel.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "match/Results.h"
#include "match/WinOrLosePanel.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/GameMediator.h"
#include "screens/KpGameView.h"
#include "screens/LevelStart.h"
#include "screens/LiveCall.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using LiveCall::Call;
using mainscreen::kRoot;
using mainscreen::Proxy;

// Another screen can leave a weapon id in UIManager to be equipped here. Zero means none, and the
// id is put back to zero after use so that the next time this screen is built the weapon isn't
// equipped again.
void GameView::Awake() {
    int armed = UIManager::CurrUseWeapon();
    if (armed != 0) {
        tarnix::Player::instance().SetWeaponInUse(armed);
        UIManager::setCurrUseWeapon(0);
    }
}

void GameView::Start() {
    if (btnShop) {
        btnShop->gameObject().SetActive(true);
        btnShop->setInteractable(true);
        listeners_ += btnShop->onClick.AddListener(Call(this, &GameView::EnterShop));
    }
    if (btnSettings)
        listeners_ += btnSettings->onClick.AddListener(Call(this, &GameView::showOrHideFullSettins));
    if (btnLevel) listeners_ += btnLevel->onClick.AddListener(Call(this, &GameView::OpenLevelCard));
    if (btnInPurchase) {
        listeners_ += btnInPurchase->onClick.AddListener(Call(this, &GameView::OnClickGiftBag));
        // HasKey() asks whether the entry exists, not what it holds, so any stored REWARD_GIFT3
        // value keeps the gift button hidden.
        btnInPurchase->gameObject().SetActive(UIManager::IsOpenAdBlock() && !tarnix::Pmz::IsChinese() &&
                                              !engine::PlayerPrefs::HasKey("REWARD_GIFT3"));
    }
    if (btnAdReward) {
        bool on = UIManager::IsOpenAdRewardFun();
        btnAdReward->gameObject().SetActive(on);
        if (on) listeners_ += btnAdReward->onClick.AddListener(Call(this, &GameView::EnterAdReward));
    }
    UnLockState();
    if (enterCtrl) {
        KpGameView* main = GetComponent<KpGameView>();
        engine::Ref<KpGameView> view(main);
        // The callback holds a Ref and tests it on each call, so a level picked after the view is
        // gone does nothing. The same goes for an object that has no KpGameView.
        enterCtrl->levelEntry = [view](int id) {
            if (view) view->DoJobPractice(id);
        };
    }
}

// Lights the reminder for the first common weapon whose stored value is -1 while its state is
// still Inactive. A weapon with no stored value reads as 0 and doesn't count. When the backpack is
// open to the player the method leaves before touching the reminder, which then keeps the state it
// had.
void GameView::UnLockState() {
    if (UIManager::isOpenBackPack || !unlockReminder) return;
    unlockReminder->SetActive(false);
    auto design = tarnix::DataService::instance()->designData();
    for (int32_t id : design->Keys(tarnix::Table::weapons)) {
        const tarnix::data::Weapon* w = economy::WeaponDesign(id);
        if (w && w->iscommon() && engine::PlayerPrefs::GetInt(w->name(), 0) == -1 &&
            economy::WeaponStateOf(id) == tarnix::data::Inactive) {
            unlockReminder->SetActive(true);
            return;
        }
    }
}

// Looks the component up on first use and keeps it. Null is returned when GoSettings is unset or
// has no SettingView, and the caller then opens nothing.
SettingView* GameView::settingView() {
    if (!_sv && GoSettings) _sv = GoSettings->GetComponent<SettingView>();
    return _sv.get();
}

void GameView::showOrHideFullSettins() {
    UIManager::CancelCurrRoutine();
    SettingView* sv = settingView();
    if (!sv) return;
    // The main screen hands the box its mediator's switches.
    KpGameView* main = GetComponent<KpGameView>();
    GameMediator* m = main ? main->mGameMediator : nullptr;
    if (m) {
        sv->SwitchBGM = [m] { return m->SwitchBgm(); };
        sv->SwitchSound = [m] { return m->SwitchSound(); };
    }
    // The box is given the mute state of this moment before it is entered, so its switches don't
    // start from an earlier one.
    sv->Init(GameMediator::CurrentMask());
    sv->OnEnter();
}

void GameView::HandOver(const std::string& path) {
    UIManager::CancelCurrRoutine();
    OpenPanel(path);
    // Zero stands for "no level entered": the level map's cards compare themselves with this value
    // to pick their animations, so a stale level would set them off after the player comes back
    // from the other panel.
    Global::currLevel = 0;
    Trace(kRoot + ": exit");
    engine::Destroy(&gameObject());
    UIManager::HandleTempCurrency();
}

void GameView::EnterShop() {
    HandOver(UIManager::isOpenBackPack ? "UnPack/BackpackPanel" : "UnPack/ShopPanel");
}

void GameView::OnClickGiftBag() {
    Zt::Sound::SoundManager::Instance()->Play("UI_BUTTON", 2, false, 1);
    HandOver("UnPack/AdBlockPanel");
}

void GameView::EnterAdReward() {
    Zt::Sound::SoundManager::Instance()->Play("UI_BUTTON", 2, false, 1);
    HandOver("UnPack/AdRewardPanel");
}

void GameView::OpenLevelCard() {
    UIManager::CancelCurrRoutine();
    auto proxy = Proxy();
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    // The card is for the level after the highest one won; without a proxy that is level 1.
    record->ID = (proxy ? proxy->maxLevelPractice() : 0) + 1;
    // Past the last level (the levels run from 1 without a gap) the card offers the last one again.
    auto& levels = tarnix::DataServiceCfgs::challengeDataCfgs();
    // Counts up from 1 until an id is missing. With levels 1 to 40 and 40 already won, the wanted
    // id 41 becomes 40. A gap at 21 would stop the count at 20. If level 1 itself is missing, last
    // stays 0 and the id is left alone.
    int last = 0;
    while (levels.Find(last + 1)) ++last;
    if (last > 0 && record->ID > last) record->ID = last;
    if (auto* found = levels.Find(record->ID))
        if (*found) record = *found;
    // The lambda keeps its own handle on the record, because the rating prompt may call it long
    // after this method has returned. If the prompt can't be opened, the card is opened directly.
    EnterViewPanel::Record card = record;
    auto openCard = [card] { EnterViewPanel::Open(card, EnterViewPanel::TargetLevelAction()); };
    // At the rating milestone the prompt comes first and opens the card when answered.
    if (record->ID == Global::assessmentLevel() && ToEvaluate::Open(openCard, 0)) return;
    openCard();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(GameView) {
    using namespace screens;
    engine::ComponentTypes::Define<GameView>("GameView")
        .Base<engine::Component>()
        .Field("enterCtrl", &GameView::enterCtrl)
        .Field("bGView", &GameView::bGView)
        .Field("GoSettings", &GameView::GoSettings)
        .Field("btnShop", &GameView::btnShop)
        .Field("btnAdReward", &GameView::btnAdReward)
        .Field("btnSettings", &GameView::btnSettings)
        .Field("btnInPurchase", &GameView::btnInPurchase)
        .Field("btnLevel", &GameView::btnLevel)
        .Field("unlockReminder", &GameView::unlockReminder);
}
