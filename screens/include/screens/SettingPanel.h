#pragma once

#include <string>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "screens/SettingView.h"

namespace screens {

// The older settings box: the same switches and quit, opened and closed by animator states, and closed by a
// touch anywhere outside it (its own widgets carry the tag "miss").
class SettingPanel : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string ShowState = "UI_Setting_Show";
    static inline const std::string HideState = "UI_Setting_Hide";
    static inline const std::string MissTag = "miss";
    using Switch = SettingView::Switch;

    engine::Ref<engine::Image> bgm;
    engine::Ref<engine::Image> soundeff;
    engine::Ref<engine::Button> btnBgm;
    engine::Ref<engine::Button> btnSoundeff;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::Animator> animator;
    Switch SwitchBGM;
    Switch SwitchSound;
    bool showOrHide = false;
    SettingAnimStatus status = SettingAnimStatus::None;

    SettingPanel();
    void Start() override;
    void Update() override;
    void Init(Zt::Data::MuteType mute);
    void BgmSwitch();
    void SoundSwitch();
    void switchFullSetting();
    void showFullSettingFinished();
    void hideFullSettingFinished();
    void QuitGame();

    bool musicShownOn() const { return musicOn_; }
    bool effectsShownOn() const { return effectsOn_; }

  private:
    void ShowIcons(Zt::Data::MuteType mask);
    bool musicOn_ = true;
    bool effectsOn_ = true;
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
