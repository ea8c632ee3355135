#pragma once

#include <string>

#include "data/SaveDataCom.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
