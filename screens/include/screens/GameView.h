#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"

namespace screens {

class SettingView;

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

}  // namespace screens
