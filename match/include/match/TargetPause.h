// The target-range pause behind the quit dialog: a pause holds the targets and the level timer until
// resumed.
#pragma once

#include <functional>
#include <utility>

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
