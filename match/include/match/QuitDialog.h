// The quit dialog's states and the target-range pause behind it: opening is accepted only when closed, the
// toggle and Cancel close only a shown dialog, and a pause holds the targets and the level timer until
// resumed.
#pragma once

#include <functional>

enum class QuitStatus { None = 0, FadeIn_Begin = 1, FadeIn_End = 2, FadeOut_Begin = 3, FadeOut_End = 4 };

// What the pause reaches in a target-range match.
struct TargetPauseHooks {
    std::function<void(bool paused)> viewPause;    // the view's own pause
    std::function<void(bool running)> targets;     // the round's targets move or hold
    std::function<void(bool paused)> hud;          // the target markers
    std::function<void(bool enabled)> levelTimer;  // the level timer of a timed level
    bool timedLevel = false;
};

class TargetPause {
  public:
    explicit TargetPause(TargetPauseHooks hooks) : h_(std::move(hooks)) {}
    void PauseOrStart(bool isPause);
    // Every frame: a paused timed level keeps its timer off.
    void Update();
    bool Pause = false;

  private:
    TargetPauseHooks h_;
};

class QuitDialog {
  public:
    // Opens from the back key or a quit button; in a match it pauses it.
    bool showQuit_View(TargetPause* pause);
    // The fade-in has ended.
    void FadeIn_Complete() {
        if (Status == QuitStatus::FadeIn_Begin) Status = QuitStatus::FadeIn_End;
    }
    // A variant's fade-out: closes from any state.
    void OnFadeOut() { Status = QuitStatus::FadeOut_Begin; }
    // The fade-out has ended: the match runs again.
    void FadeOut_Complete(TargetPause* pause);
    // Cancel closes only a shown dialog.
    bool Cancel();
    QuitStatus Status = QuitStatus::None;
};
