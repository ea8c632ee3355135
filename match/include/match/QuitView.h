// The quit dialog, made at the login and kept for the run: the back key or a quit button opens it. Outside a
// match it asks whether to leave the game; in a match it pauses the match and offers to go on, to play the
// level again or to go home.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/QuitDialog.h"

class ShootView;

class QuitView : public engine::Component {
  public:
    static inline const std::string Anim_Name = "Quit_FadeIn";
    static inline const std::string Anim_Out_Name = "Quit_FadeOut";

    engine::Ref<engine::Button> btnClose, btnCancel, btnQuit, btnContinue, btnHome;
    engine::Ref<engine::Text> txtContent;
    // Shown and hidden with the whole view.
    std::vector<engine::Ref<engine::GameObject>> children;
    // The two variants: outside a match, and in one.
    engine::Ref<engine::GameObject> GameQuit, ShootQuit;
    engine::Ref<engine::Animation> aniGameQuit, aniShootQuit, animCtrl;
    float t_FadeInOut = 0.3f;
    // A match is paused by this view.
    bool Pause = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the variant of where the player is; in a match it pauses it.
    void showQuit_View();
    // Opens or closes the whole view.
    void showQuitView();
    void PauseOrStart(bool isPause);
    // The quit and home buttons: outside a match the game ends; in one the player goes back to the main
    // screen.
    void Quit(engine::Animation* animation, const std::string& clipName);
    void Quit();
    void OnFadeOut(engine::Animation* animation, const std::string& clipName);
    void Cancel();
    void CanelShootQuit();
    void CanelGameQuit();
    // Plays the paused level again.
    void Repaly();
    void worker(int id);
    void FadeIn_Complete();
    void FadeOut_Complete();

    QuitStatus Status() const { return dialog_.Status; }
    // A match view is on screen: the dialog pauses it and offers the match's buttons.
    static bool InMatch();

  private:
    float Play(engine::Animation* animation, const std::string& clipName);
    void After(float seconds, std::function<void()> fn);
    void ShowChildren(bool shown);
    void BackToMain(std::function<void()> then);
    // A battle under the dialog: held by the time scale, its input and its shooter.
    void PauseBattle();
    void ResumeBattle();
    struct BattleHold {
        float timeScale;
        bool drag, stopShoot;
    };
    std::optional<BattleHold> battle_;

    QuitDialog dialog_;
    engine::Ref<ShootView> paused_;  // the range view this dialog paused
    engine::Connections listeners_;
    std::vector<engine::Tween> calls_;
};

// Leaves the match for the main screen: "free", every tween cancelled, the main scene loaded again (whose
// background then plays its entry), and `then` once it is there.
void LeaveMatchForMain(std::function<void()> then);
