// The settings box over the main screen (music and effect switches, quit, the store page), opened and closed
// by its two clips, and the rate-the-app prompt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/EnterViewPanel.h"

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

// The rate-the-app prompt, made from its blueprint at the level milestones kept in the stored "Evaluation"
// (-1: never again). An answer moves the milestone on, then hands the player on to what was about to start.
class ToEvaluate : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/EvaluationOfPromptNew";
    static inline const std::string EnterClip = "EvaluationOfpromptAniNew";
    // How long after the answer the level card of `level` opens.
    static constexpr float CardDelay = 0.8f;

    engine::Ref<engine::Text> inviteLanguage, later, rateIt;
    engine::Ref<engine::Button> btn_go, btn_later;
    // The pressed level card's own level entry, run after the answer; empty when none.
    std::function<void()> item;
    // A level whose card opens after the answer; 0 for none.
    int level = 0;
    engine::Ref<engine::Animation> mAni;
    std::vector<int> popUplevels;

    // The milestones of a group: 7 first only with the new-evaluation rules.
    static std::vector<int> Milestones(bool newEvaluate);
    // Makes the prompt from its blueprint; null (and traced) when it is missing.
    static ToEvaluate* Open(std::function<void()> item, int level);

    void Awake() override;
    void Start() override;
    void OnClickGo();
    void OnClickLater();
    void OnChoise(int level);
    void OnClose();
    void SetTheLanguage();
    // The start action of the level card it opens: the target level, unless a start is under way.
    static void worker(const EnterViewPanel::Record& record);

  private:
    void Ending(bool rated);
    bool answered_ = false;
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
