// The main scene's screens: the mediator that answers "ready" with a pending result or the main panel, the
// main view that starts battle levels, the currency bar with its buttons, the background with the currency
// texts, and the battle entry button.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/mvc/Mediator.h"

namespace screens {

class KpGameView;
class SettingView;

class GameMediator : public ZtCore::Mediator {
  public:
    static inline const std::string NAME = "GameMediator";
    GameMediator(std::string name, engine::GameObject* view);

    std::vector<std::string> ListNotificationInterests() const override { return {"ready"}; }
    void HandleNotification(const ZtCore::Notification& n) override;
    void showWinOrLose();

    // The mute switches of the settings box: each flips its flag and gives the new mask. The effects switch
    // is the stored sound switch; the music flag lasts for the run.
    Zt::Data::MuteType SwitchBgm() { return checkMuteFlag(Zt::Data::MuteType::BG); }
    Zt::Data::MuteType SwitchSound() { return checkMuteFlag(Zt::Data::MuteType::SoundEff); }
    // The mask the settings box starts from.
    static Zt::Data::MuteType CurrentMask();
    static void ResetMask();

  private:
    Zt::Data::MuteType checkMuteFlag(Zt::Data::MuteType flag);
    engine::Ref<KpGameView> kpGameView;
    std::shared_ptr<Zt::Data::PlayerProxy> pProxy;
};

class KpGameView : public engine::Component {
  public:
    static inline const std::string MainPanelPath = "UIBlueprintMerge/ComposeGameController";
    static inline const std::string ResultPanelPath = "UIBlueprintMerge/BattleResultPanelMerge";
    // The coin result of a battle.
    static inline const std::string BattleResultPanelPath = "UnPack/PraBattleResultPanel";

    Zt::Data::PlayerShootParam mParam;
    GameMediator* mGameMediator = nullptr;
    // The level map's cards: only on the map face, so that the board's drags and presses never reach them.
    engine::Ref<engine::GameObject> levelMap;

    void registerMediator(GameMediator* m) { mGameMediator = m; }
    void ShowMainPanel();
    void showWinOrlose(const Zt::Data::PlayerProxy& proxy);
    // The result panel of the match just played, by its resource path; a panel that is not there is logged
    // and the main panel comes back instead.
    void OpenResultPanel(const std::string& path);
    void OnLevelEnter();
    void DoJobPractice(int stageId);
    void Awake() override;
    void OnDestroy() override;

    // The main screen's two faces: the merge board over the level map, or the level map alone. The board
    // stays alive while the map is in front (its income keeps running); it is only made invisible and let
    // through to the map's buttons. The choice lasts for the run, so a level played from the map comes back
    // to the map.
    void ShowBoard(bool shown);
    bool boardShown() const { return boardShown_; }
    engine::GameObject* mainPanel() const { return mainPanel_.get(); }
    static void ResetFace() { boardWanted_ = true; }

  private:
    engine::Ref<engine::GameObject> mainPanel_;
    bool boardShown_ = false;
    static inline bool boardWanted_ = true;
};

// The menu that slides in at the bottom of the main screen; its tabs switch between the merge board and the
// level map.
class GameMainMenu : public engine::Component {
  public:
    std::vector<engine::Ref<engine::RectTransform>> ani_Rect;
    engine::Ref<engine::Button> btnBoard;
    engine::Ref<engine::Button> btnMap;

    void Start() override;
    void OnBoard();
    void OnMap();

  private:
    KpGameView* View() const;
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

class GameBGView : public engine::Component {
  public:
    static inline const std::string EnterClip = "EnterMapViewAni";
    engine::Ref<engine::Text> dollarTxt;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> diamondTxt;
    engine::Ref<engine::Animation> ani;
    // The marker on the shop button.
    engine::Ref<engine::GameObject> tipPoint;
    engine::Ref<engine::GameObject> goDiamond;

    void OnEnable() override { Refresh(); }
    // Coming from the splash, the screen plays its entry clip.
    void Start() override;
    void Refresh();
    // The entry clip at 0.7, unless it is playing already.
    void PlayAni();
    // In the backpack build, the shop's marker shows while some common weapon in stock costs at least the
    // player's dollars.
    void CheckWeaponState();
};

class GameEnterCtrl : public engine::Component {
  public:
    static constexpr int btnShowLv = 15;
    static constexpr int btnUnlockLv = 20;
    static inline const std::string LOCKED_ANI = "BtnEnterLocked";
    static inline const std::string ON_UNLOCK = "BtnEnterOnUnlock";
    static inline const std::string UNLOCKED = "BtnEnterUnlocked";
    // Set once the unlock clip has played.
    static inline const std::string UNLOCK_ENTER_BTN = "UNLOCK_ENTER_BTN";
    engine::Ref<engine::Button> btn_Enter;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> curLevel;
    engine::Ref<engine::Animation> mAnim;
    // Handed over by the main view: starts a battle stage.
    std::function<void(int)> levelEntry;

    void Start() override;
    // Lays the button out from the match proxy's battle and target levels.
    void OnEnter();
    void OnEnter(int practice, int level);
    void OnLevelEnter();
    // Plays the clip; looped, it plays again after its length and `interval` for as long as the player lives.
    static void PlayAni(engine::Animation* player, const std::string& clip, float interval, bool loop);

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

class GameView : public engine::Component {
  public:
    engine::Ref<GameEnterCtrl> enterCtrl;
    engine::Ref<GameBGView> bGView;
    engine::Ref<engine::GameObject> GoSettings;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnAdReward;
    engine::Ref<engine::Button> btnSettings;
    engine::Ref<engine::Button> btnInPurchase;
    // The level map's entry: the card of the next target level.
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::GameObject> unlockReminder;

    void Awake() override;
    void Start() override;
    void showOrHideFullSettins();
    void EnterShop();
    void OnClickGiftBag();
    void EnterAdReward();
    // Opens the level entry card of the level after the highest one played; past the last, the last.
    void OpenLevelCard();
    // Outside the backpack build, the shop's reminder shows while a common weapon the player has not seen
    // yet waits to be unlocked.
    void UnLockState();
    SettingView* settingView();

  private:
    void HandOver(const std::string& path);
    engine::Ref<SettingView> _sv;

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

// Back to the main screen from a screen that replaced it: a new "UnPack/GameRootNew" and the "ready"
// notification that brings it up.
void ReloadMap();

}  // namespace screens
