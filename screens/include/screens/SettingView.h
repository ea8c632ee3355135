// The settings box over the main screen: music and effect switches, quit, the store page, opened and
// closed by its two clips.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace screens {

enum class SettingAnimStatus { None = 0, Show = 1, Showing = 2, Hide = 3, Hiding = 4 };

// The box is shown while it opens and stays shown until its closing clip ends; the clips' end events give
// the status.
class SettingView : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string Path = "UnPack/GameRootNew/Settings";
    // The app's page in the phone's store.
    static std::string StorePage();
    using Switch = std::function<Zt::Data::MuteType()>;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> bgm;
    engine::Ref<engine::Image> soundeff;
    engine::Ref<engine::Button> btnBgm;
    engine::Ref<engine::Button> btnSoundeff;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btn_evaluate;
    // The switch icons' looks; without pictures the icon shows "on" as enabled.
    engine::Ref<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::Animation> ani;
    Switch SwitchBGM;
    Switch SwitchSound;
    bool showOrHide = false;
    SettingAnimStatus status = SettingAnimStatus::None;
    std::vector<std::string> aniClipName;

    SettingView();
    void Start() override;
    void Init(Zt::Data::MuteType mute);
    void BgmSwitch();
    void SoundSwitch();
    void OnEnter();
    void OnClose();
    void switchFullSetting();
    void showFullSettingFinished();
    void hideFullSettingFinished();
    void QuitGame();
    void ToEvaluate();

    bool musicShownOn() const { return musicOn_; }
    bool effectsShownOn() const { return effectsOn_; }

  private:
    void ShowIcons(Zt::Data::MuteType mask);
    void CollectClips();
    bool HasBothClips();
    bool musicOn_ = true;
    bool effectsOn_ = true;

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
