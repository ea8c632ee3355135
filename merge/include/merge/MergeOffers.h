// The merge board's free weapon offers: after an interval the button qualifies for twelve free weapons,
// a watched ad hands them out, and each tap drops one on a free space.
#pragma once

#include <string>

#include "data/SaveDataCom.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"

class Free12WeaponCtrl : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> mTextWeapons;
    engine::Ref<engine::GameObject> goCountText;
    int maxIntervalTime = 120;
    Free12State preState = Free12State::None;

    Free12State free12State() const { return free12State_; }
    void setFree12State(Free12State s) {
        free12State_ = s;
        RefreshFree12Weapons();
    }
    // An offer may qualify: the board has started, none runs, fewer than ten were taken today and the best
    // gun has reached level 13.
    static bool CanRefreshFree12Weapons();
    void RefreshFree12Weapons();
    void RefreshWeaponsCount();
    void Update12WeaponsState();
    void OnClickBtn();
    void OnFreshFree12Weapon(Free12State state);
    // The level (one-based) a gift row gives for a draw: the first level while the draw is below the weight.
    static int DrawLevel(float randomWeight, int randomLevel1, int randomLevel2, float draw);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void PlayPair(const std::string& first, const std::string& then);
    Free12State free12State_ = Free12State::None;
    engine::Connections listeners_;
};

// Plays the ad that hands out a qualified offer's twelve weapons.
class FreeGunPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btnAd;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void Close();
    void OnClickAd();
    // The offer's weapons are the player's: also when the ad ends after the panel has gone.
    static void GrantOffer();

  private:
    void OnAdPlayComplete();
    engine::Connections listeners_;
};
