/*
 * Runs the main screen: what appears on arrival, the switch between merge board and level map, and
 * the ways out to battles, shops and settings. A "ready" notification makes GameMediator read the
 * shoot result in PlayerProxy and have KpGameView open either a result panel or the main panel.
 * GameView wires the buttons and links the practice entry of GameEnterCtrl to KpGameView. Leaving
 * for another panel destroys the root object, so button and load callbacks hold engine::Ref
 * handles and test them before use.
 */
#include "screens/MainScreen.h"

#include <fmt/format.h>

#include "battle/BattleResults.h"
#include "battle/BattleRoomManager.h"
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
#include "match/RatingPrompts.h"
#include "match/ResultPanels.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

namespace {
// Serves both as the path of the root panel and as the prefix of the trace lines.
const std::string kRoot = "UnPack/GameRootNew";

// The result can be null, so callers test it before use.
std::shared_ptr<Zt::Data::PlayerProxy> Proxy() {
    return Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
}

// The music flag of this run; the effects flag is the stored sound switch.
bool musicMuted = false;

// Wraps a method as a button callback. The Ref is tested at each call, so a click that arrives
// after the component is gone does nothing.
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}
}  // namespace

GameMediator::GameMediator(std::string name, engine::GameObject* view)
    : Mediator(std::move(name), view), pProxy(Proxy()) {
    if (view) kpGameView = view->GetComponent<KpGameView>();
    // The link goes both ways: the mediator drives the view, and GameView later reaches the
    // mediator through the view for the settings switches.
    if (kpGameView) kpGameView->registerMediator(this);
}

void GameMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() != "ready") return;
    Zt::Data::PlayerShootParam result = pProxy ? pProxy->shootParam() : Zt::Data::PlayerShootParam{};
    if (result.phase != Zt::Data::ShootPhase::None) {
        Trace(kRoot + ": ready with a result (phase " + std::to_string(static_cast<int>(result.phase)) + ")");
        showWinOrLose();
    } else {
        Trace(kRoot + ": ready, no result: the main panel");
        if (kpGameView) kpGameView->ShowMainPanel();
    }
}

void GameMediator::showWinOrLose() {
    int maxLevel = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", maxLevel, SaveDataCom::Instance().MaxGunLevel());
    if (!pProxy) return;
    // The outcome and the field are read before changeParam(), so the level-end log reports the
    // match as it stood before that call.
    bool win = pProxy->shootParam().winLose == Zt::Data::WinOrLose::Win;
    int field = pProxy->param().choosenFieldID;
    pProxy->changeParam();
    if (kpGameView) kpGameView->showWinOrlose(*pProxy);
    tarnix::PmzExt::LogLevelEnd(tarnix::Pmz::instance(), field, win);
}

// Bit 1 of the mask stands for music and bit 2 for effects, as checkMuteFlag reads them. With the
// stored sound switch off the mask starts from ALL, whatever the music flag says.
Zt::Data::MuteType GameMediator::CurrentMask() {
    int mask = SoundController::IsSoundOn() ? 0 : static_cast<int>(Zt::Data::MuteType::ALL);
    if (musicMuted) mask |= static_cast<int>(Zt::Data::MuteType::BG);
    return static_cast<Zt::Data::MuteType>(mask);
}

void GameMediator::ResetMask() {
    // The stored sound switch keeps its value, so CurrentMask can still report ALL after this.
    musicMuted = false;
}

Zt::Data::MuteType GameMediator::checkMuteFlag(Zt::Data::MuteType flag) {
    // XOR flips just the bits in flag and keeps the rest: a mask of 1 with flag 2 becomes 3, and
    // the same flag again brings back 1.
    int mask = static_cast<int>(CurrentMask()) ^ static_cast<int>(flag);
    if (flag == Zt::Data::MuteType::BG) {
        musicMuted = (mask & 1) != 0;
        // The music change travels as a state change that carries the whole new mask, while the
        // effects branch goes straight to SoundController.
        Zt::FSM::StateParam<Zt::FSM::GameState> p;
        p.obj = static_cast<Zt::Data::MuteType>(mask);
        Zt::FSM::GamePlayFSM::Instance().handleStateChg(p, Zt::FSM::GameState::MuteChanged);
    } else {
        // Effects on again also brings the music back when it was off only through the stored switch.
        SoundController::setIsSoundOn((mask & 2) == 0);
        // Take a mask of 3 and flag 2: the XOR leaves 1, the switch goes on, and with musicMuted
        // false the music bit is cleared too, so 0 is returned.
        if ((mask & 2) == 0 && !musicMuted) mask &= ~1;
    }
    return static_cast<Zt::Data::MuteType>(mask);
}

// Takes up the living board or opens a new one, then lets ShowBoard apply the last wish in
// boardWanted_.
void KpGameView::ShowMainPanel() {
    if (ComposeGameController* board = ComposeGameController::Instance_noneCreate()) {
        // The board outlives the root a shop screen replaced: a second copy would give way to it at once
        // (one board a scene), so the living board is taken up again, shown or hidden as it was left.
        mainPanel_ = engine::Ref<engine::GameObject>(&board->gameObject());
        auto* group = board->gameObject().GetComponent<engine::CanvasGroup>();
        // A board that was never hidden may have no CanvasGroup, so a missing group counts as
        // shown.
        boardShown_ = !group || group->alpha > 0;
        Trace(MainPanelPath + ": kept");
    } else {
        mainPanel_ = engine::Ref<engine::GameObject>(OpenPanel(MainPanelPath));
        boardShown_ = true;
    }
    // The map is set here as well because ShowBoard returns early when the board already has the
    // wanted state, and would then leave the map untouched.
    if (levelMap) levelMap->SetActive(!mainPanel_ || !boardShown_);
    ShowBoard(boardWanted_);
}

void KpGameView::ShowBoard(bool shown) {
    // The wish is kept even when there is no board yet, and ShowMainPanel applies it once one
    // exists.
    boardWanted_ = shown;
    if (!mainPanel_) {
        // No board to show: the map is all there is.
        boardShown_ = false;
        if (levelMap) levelMap->SetActive(true);
        return;
    }
    if (boardShown_ == shown) return;
    boardShown_ = shown;
    if (levelMap) levelMap->SetActive(!shown);
    // The board's pop-ups go with it.
    for (engine::GameObject* g : {mainPanel_.get(), engine::GameObject::Find("PopUpWindows")}) {
        if (!g) continue;
        auto* group = g->GetComponent<engine::CanvasGroup>();
        // The group is added the first time an object has to change. Hiding works through it, so
        // the objects stay active and keep their state.
        if (!group) group = g->AddComponent<engine::CanvasGroup>();
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        // An invisible board that still caught raycasts would swallow the clicks meant for the
        // map.
        group->blocksRaycasts = shown;
    }
    Trace(MainPanelPath + (shown ? ": shown" : ": hidden behind the level map"));
}

void KpGameView::showWinOrlose(const Zt::Data::PlayerProxy& proxy) {
    // The result is kept in the member because the panel loads asynchronously and the load
    // callback reads it from there.
    mParam = proxy.shootParam();
    // The level keeps the key its match shot down, unless the match was lost.
    if (mParam.dropKey && mParam.phase != Zt::Data::ShootPhase::Fail) {
        tarnix::Player::instance().SetLevelKey(mParam.currlevel, mParam.targetId);
        Trace(fmt::format("level {} keeps its key (target {})", mParam.currlevel, mParam.targetId));
    }
    // The game type picks the panel: target practice derives the path from the result, combat
    // depends on whether the merge board started the battle, and other types get the general
    // result panel.
    switch (proxy.param().gameType) {
        case Zt::Data::GameType::TargetPractice:
            OpenResultPanel(results::TargetPanelPath(mParam));
            break;
        case Zt::Data::GameType::ActualCombat:
            // A battle the merge board started pays onto the board.
            OpenResultPanel(CompoundInterface::ComposeUIManager::TakeBoardBattle() ? ResultPanelPath
                                                                                   : BattleResultPanelPath);
            break;
        default:
            OpenResultPanel(ResultPanelPath);
            break;
    }
}

// Opens a result panel by path. Both a path that does not exist and a load that yields no
// blueprint fall back to the main panel, so the player is not left with an empty screen.
void KpGameView::OpenResultPanel(const std::string& path) {
    if (!engine::Resources::Exists(path)) {
        engine::Debug::LogError("KpGameView: no blueprint for " + path);
        Trace(path + ": missing");
        ShowMainPanel();
        return;
    }
    engine::Ref<KpGameView> self(this);
    Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
        path, "", 5, {}, [self, path](engine::Object* o, const std::string&, const std::string&) {
            // The view may be destroyed while the load is under way, in which case the panel is
            // not created.
            if (!self) return;
            auto* bp = dynamic_cast<engine::Blueprint*>(o);
            if (!bp) {
                engine::Debug::LogError("KpGameView: no blueprint for " + path);
                Trace(path + ": missing");
                self->ShowMainPanel();
                return;
            }
            engine::GameObject* panel = engine::Instantiate(bp);
            Trace(path + ": open");
            // A target-range result panel takes the result of the match just played.
            results::HandOver(panel, self->mParam);
            // The battle's coin result settles the match it is handed.
            if (auto* coins = panel ? panel->GetComponent<PraBattleResultPanel>() : nullptr) {
                // The panel gets its way back to this view before it is told to show the result.
                coins->csView = self.get();
                coins->showWinOrLose(self->mParam);
            }
        });
}

// Draws one stage id and uses it for the room, the stage and both log entries.
// GameEnterCtrl::OnLevelEnter does similar work but asks for a rating first and goes through
// levelEntry.
void KpGameView::OnLevelEnter() {
    int id = NextBattleStage();
    BattleRoomManager::Instance().RandomRoomInfos(id);
    DoJobPractice(id);
    tarnix::PmzExt::LogKPLevelEnter(tarnix::Pmz::instance(), id);
    tarnix::PmzExt::LogLevelStart(tarnix::Pmz::instance(), id);
}

// Shared entry point: OnLevelEnter calls it directly, and the practice button reaches it through
// the levelEntry callback set in GameView::Start.
void KpGameView::DoJobPractice(int stageId) {
    StartBattleStage(stageId);
}

void KpGameView::Awake() {
    Trace(kRoot + ": enter");
}

void KpGameView::OnDestroy() {
    mGameMediator = nullptr;
}

// Lets each rect glide from where the layout put it to anchored position zero in 0.3 seconds, then
// hooks up the board and map buttons.
void GameMainMenu::Start() {
    for (auto& r : ani_Rect) {
        if (!r) continue;
        engine::RectTransform* rt = r.get();
        engine::Tweens::To<engine::Vector3>([rt] { return rt->anchoredPosition3D(); },
                                            [rt](engine::Vector3 v) { rt->setAnchoredPosition3D(v); },
                                            engine::Vector3{0, 0, 0}, 0.3f, rt)
            .SetEase(engine::Ease::Linear);
    }
    if (btnBoard) listeners_ += btnBoard->onClick.AddListener(Call(this, &GameMainMenu::OnBoard));
    if (btnMap) listeners_ += btnMap->onClick.AddListener(Call(this, &GameMainMenu::OnMap));
}

// Walks up from this object through its parents and returns the nearest KpGameView, or null when
// the menu sits under none. The button handlers then do nothing.
KpGameView* GameMainMenu::View() const {
    for (engine::Transform* t = &const_cast<GameMainMenu*>(this)->transform(); t; t = t->parent())
        if (auto* v = t->gameObject().GetComponent<KpGameView>()) return v;
    return nullptr;
}

void GameMainMenu::OnBoard() {
    if (KpGameView* v = View()) v->ShowBoard(true);
}

void GameMainMenu::OnMap() {
    if (KpGameView* v = View()) v->ShowBoard(false);
}

void GameBGView::Start() {
    // The entrance plays only on arrival from the splash scene, not on each return to the main
    // screen.
    if (FramerateController::preScene == "Splash") PlayAni();
}

void GameBGView::PlayAni() {
    // A clip already running is left alone, so a second call does not restart it.
    if (!ani || ani->IsPlaying(EnterClip)) return;
    HostAnimUtility::SetSpeed(ani.get(), EnterClip, 0.7f);
    HostAnimUtility::SafePlay(ani.get(), EnterClip);
    Trace(kRoot + ": " + EnterClip);
}

void GameBGView::CheckWeaponState() {
    if (!UIManager::isOpenBackPack || !tipPoint) return;
    tipPoint->SetActive(false);
    const int32_t dollars = tarnix::Player::instance().dollars();
    auto design = tarnix::DataService::instance()->designData();
    for (int32_t id : design->Keys(tarnix::Table::weapons)) {
        const tarnix::data::Weapon* w = economy::WeaponDesign(id);
        if (w && w->iscommon() && economy::WeaponStateOf(id) == tarnix::data::InStock &&
            w->price() >= dollars) {
            tipPoint->SetActive(true);
            return;
        }
    }
}

// Writes the three currencies to their labels. Dollars and coins pass through the scale
// conversion, while diamonds appear as the plain number. The weapon marker is checked last, since
// it depends on the dollars held.
void GameBGView::Refresh() {
    if (UIManager::isOpenBackPack && goDiamond) goDiamond->SetActive(false);
    tarnix::Player& p = tarnix::Player::instance();
    std::string dollars = Global::CurrencyScaleConversion(p.dollars());
    std::string coins = Global::CurrencyScaleConversion(p.coins());
    if (diamondTxt) diamondTxt->setText(std::to_string(p.diamonds()));
    if (dollarTxt) dollarTxt->setText(dollars);
    if (coinTxt) coinTxt->setText(coins);
    Trace(fmt::format("{}: currency dollars {}, coins {}, diamonds {}", kRoot, dollars, coins, p.diamonds()));
    CheckWeaponState();
}

void GameEnterCtrl::Start() {
    if (btn_Enter) listeners_ += btn_Enter->onClick.AddListener(Call(this, &GameEnterCtrl::OnLevelEnter));
    OnEnter();
}

void GameEnterCtrl::OnEnter() {
    auto proxy = Proxy();
    // Without a proxy the player counts as new: no practice level done and level 1.
    OnEnter(proxy ? proxy->maxLevelPractice() : 0, proxy ? proxy->maxlevel() : 1);
}

// Sets up the practice button by player level. With btnShowLv 3 and btnUnlockLv 5, level 2 hides
// it, levels 3 and 4 show it locked, level 5 plays the unlock once, and level 6 goes straight to
// the unlocked loop. A practice count of 20 or more hides it at any level.
void GameEnterCtrl::OnEnter(int practice, int level) {
    bool shown = UIManager::isOpenPractical && practice < 20 && level >= btnShowLv;
    gameObject().SetActive(shown);
    if (shown) {
        // practice counts finished levels, so the label names the next one: 4 gives "LV. 5".
        if (curLevel) curLevel->setText("LV. " + std::to_string(practice + 1));
        if (text) text->setText("LV. " + std::to_string(btnUnlockLv));
        // This only ever turns the button on. Below the unlock level it keeps the state it came
        // with.
        if (btn_Enter && level >= btnUnlockLv) btn_Enter->setInteractable(true);
    }
    if (!UIManager::isOpenPractical || level < btnShowLv) return;
    if (level < btnUnlockLv) {
        PlayAni(mAnim.get(), LOCKED_ANI, 0, false);
        return;
    }
    // The stored key makes the unlock animation a one-time event. A player already past this level
    // on arrival skips it and gets the loop below.
    if (level == btnUnlockLv && !engine::PlayerPrefs::HasKey(UNLOCK_ENTER_BTN)) {
        engine::PlayerPrefs::SetInt(UNLOCK_ENTER_BTN, 1);
        PlayAni(mAnim.get(), ON_UNLOCK, 0, false);
        engine::AnimationClip* clip = mAnim ? mAnim->GetClip(ON_UNLOCK) : nullptr;
        engine::Ref<engine::Animation> anim(mAnim.get());
        // The unlocked loop waits for the unlock clip plus 0.1 seconds: a clip of 1.5 seconds
        // gives 1.6, and a missing one just 0.1.
        tarnix::Game::DelayedCall(
            [anim] {
                if (anim) PlayAni(anim.get(), UNLOCKED, 2, true);
            },
            (clip ? clip->length() : 0) + 0.1f);
        tarnix::PmzExt::LogUnlockKP(tarnix::Pmz::instance());
        return;
    }
    PlayAni(mAnim.get(), UNLOCKED, 2, true);
}

// Plays a clip and, when looping, schedules itself again after the clip's length plus interval. A
// one-second clip with interval 2 restarts every 3 seconds. The chain has no stop call: it ends
// when the Animation is gone.
void GameEnterCtrl::PlayAni(engine::Animation* player, const std::string& clip, float interval, bool loop) {
    if (!player) return;
    HostAnimUtility::SafePlay(player, clip);
    if (!loop) return;
    engine::AnimationClip* c = player->GetClip(clip);
    engine::Ref<engine::Animation> anim(player);
    tarnix::Game::DelayedCall(
        [anim, clip, interval] {
            if (anim) PlayAni(anim.get(), clip, interval, true);
        },
        (c ? c->length() : 0) + interval);
}

void GameEnterCtrl::OnLevelEnter() {
    // At the rating levels the prompt asks first; the player presses enter again after answering.
    if (EvaluateController::DoEvaluate({}, {})) {
        Trace(kRoot + ": the rating prompt asks first");
        return;
    }
    int id = NextBattleStage();
    BattleRoomManager::Instance().RandomRoomInfos(id);
    // levelEntry is empty until GameView::Start sets it, and calling an empty std::function would
    // throw.
    if (levelEntry) levelEntry(id);
    tarnix::PmzExt::LogKPLevelEnter(tarnix::Pmz::instance(), id);
}

void GameView::Awake() {
    // A weapon id left here is put into use once. Resetting it to 0, which stands for none, keeps
    // the next visit from equipping it again.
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
        // The offer needs all three: the ad-block feature on, a non-Chinese build and no stored
        // REWARD_GIFT3 key.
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
        // The entry control does not know the view, so it gets a callback. If this object carries
        // no KpGameView, or the view is gone by then, the callback does nothing.
        KpGameView* main = GetComponent<KpGameView>();
        engine::Ref<KpGameView> view(main);
        enterCtrl->levelEntry = [view](int id) {
            if (view) view->DoJobPractice(id);
        };
    }
}

// Serves the mode without the backpack, while CheckWeaponState covers the one with it. The
// reminder is cleared first, and the first matching weapon turns it on and ends the search.
void GameView::UnLockState() {
    if (UIManager::isOpenBackPack || !unlockReminder) return;
    unlockReminder->SetActive(false);
    auto design = tarnix::DataService::instance()->designData();
    for (int32_t id : design->Keys(tarnix::Table::weapons)) {
        const tarnix::data::Weapon* w = economy::WeaponDesign(id);
        // The default of 0 means that a weapon with no stored entry does not count: only an
        // explicit -1 does, and only while the weapon is still inactive.
        if (w && w->iscommon() && engine::PlayerPrefs::GetInt(w->name(), 0) == -1 &&
            economy::WeaponStateOf(id) == tarnix::data::Inactive) {
            unlockReminder->SetActive(true);
            return;
        }
    }
}

// Looks the component up on first use and keeps it. The result is null when GoSettings is unset or
// has no SettingView.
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
    // The box receives the current mute state before it opens.
    sv->Init(GameMediator::CurrentMask());
    sv->OnEnter();
}

// Common way out to another panel: the new panel opens first, then this root is destroyed. Nothing
// after the Destroy call may use this object's members.
void GameView::HandOver(const std::string& path) {
    UIManager::CancelCurrRoutine();
    OpenPanel(path);
    Global::currLevel = 0;
    Trace(kRoot + ": exit");
    engine::Destroy(&gameObject());
    UIManager::HandleTempCurrency();
}

void ReloadMap() {
    OpenPanel(kRoot);
    // Sent after the root is opened, because "ready" makes GameMediator choose between a result
    // panel and the main panel on its view.
    ZtCore::HostFacade::Instance().SendNotification("ready");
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

// Opens the card for the next target level, which is the number of finished practice levels plus
// one.
void GameView::OpenLevelCard() {
    UIManager::CancelCurrRoutine();
    auto proxy = Proxy();
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    // A record holding just the ID serves as a stand-by for when the table has no entry.
    record->ID = (proxy ? proxy->maxLevelPractice() : 0) + 1;
    // Past the last level (the levels run from 1 without a gap) the card offers the last one again.
    auto& levels = tarnix::DataServiceCfgs::challengeDataCfgs();
    int last = 0;
    while (levels.Find(last + 1)) ++last;
    // With 20 levels in the table and 20 finished, ID 21 becomes 20. An empty table leaves last at
    // 0 and the ID as it is.
    if (last > 0 && record->ID > last) record->ID = last;
    if (auto* found = levels.Find(record->ID))
        if (*found) record = *found;
    EnterViewPanel::Record card = record;
    // The callback owns its copy of the card, so the rating prompt can run it after this function
    // has returned.
    auto openCard = [card] { EnterViewPanel::Open(card, EnterViewPanel::TargetLevelAction()); };
    // At the rating milestone the prompt comes first and opens the card when answered.
    if (record->ID == Global::assessmentLevel() && ToEvaluate::Open(openCard, 0)) return;
    // Reached at every other level, and also at the milestone when the prompt does not open.
    openCard();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(MainScreen) {
    using namespace screens;
    // levelMap is the one listed field. The board flags and mParam are run-time state that the
    // methods above fill in.
    engine::ComponentTypes::Define<KpGameView>("KpGameView")
        .Base<engine::Component>()
        .Field("levelMap", &KpGameView::levelMap);
    engine::ComponentTypes::Define<GameBGView>("GameBGView")
        .Base<engine::Component>()
        .Field("dollarTxt", &GameBGView::dollarTxt)
        .Field("coinTxt", &GameBGView::coinTxt)
        .Field("diamondTxt", &GameBGView::diamondTxt)
        .Field("ani", &GameBGView::ani)
        .Field("tipPoint", &GameBGView::tipPoint)
        .Field("goDiamond", &GameBGView::goDiamond);
    engine::ComponentTypes::Define<GameEnterCtrl>("GameEnterCtrl")
        .Base<engine::Component>()
        .Field("btn_Enter", &GameEnterCtrl::btn_Enter)
        .Field("text", &GameEnterCtrl::text)
        .Field("curLevel", &GameEnterCtrl::curLevel)
        .Field("mAnim", &GameEnterCtrl::mAnim);
    engine::ComponentTypes::Define<GameMainMenu>("GameMainMenu")
        .Base<engine::Component>()
        .Field("ani_Rect", &GameMainMenu::ani_Rect)
        .Field("btnBoard", &GameMainMenu::btnBoard)
        .Field("btnMap", &GameMainMenu::btnMap);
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
