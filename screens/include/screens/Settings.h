// The settings box over the main screen (music and effect switches, quit) and the rating prompt's
// milestones.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {

enum class SettingAnimStatus { None = 0, Show = 1, Showing = 2, Hide = 3, Hiding = 4 };

class SettingView : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/GameRootNew/Settings";
    using Switch = std::function<Zt::Data::MuteType()>;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> bgm;
    engine::Ref<engine::Image> soundeff;
    engine::Ref<engine::Button> btnBgm;
    engine::Ref<engine::Button> btnSoundeff;
    engine::Ref<engine::Button> btnQuit;
    // The switch icons' looks; without pictures the icon shows "on" as enabled.
    engine::Ref<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::Animation> ani;
    Switch SwitchBGM;
    Switch SwitchSound;
    bool showOrHide = false;
    SettingAnimStatus status = SettingAnimStatus::None;
    std::vector<std::string> aniClipName;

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

    bool musicShownOn() const { return musicOn_; }
    bool effectsShownOn() const { return effectsOn_; }

  private:
    void ShowIcons(Zt::Data::MuteType mask);
    bool musicOn_ = true;
    bool effectsOn_ = true;

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

// The rate-the-app prompt's milestones, kept in the stored "Evaluation" (-1: never again).
class ToEvaluate {
  public:
    static std::vector<int> popUplevels(bool newEvaluate);
    // "Later": the next milestone after the stored one, or -1 after the last; other values stay.
    static void OnClickLater(bool newEvaluate);
    // "Rate": never again.
    static void OnClickGo();
};

}  // namespace screens
