// Random play for soak runs: from a seed, presses random pressable widgets, taps and drags random points of
// the screen and now and then the back key, through whatever screens it reaches. A watchdog notices a screen
// that cannot be left, and every logged exception or error the game does not expect is counted as a finding.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Frames.h"
#include "PlayScript.h"
#include "engine/Connection.h"

namespace host {

class RandomPlay {
  public:
    // Game seconds with nothing to press before the run counts as stuck.
    static constexpr float kStuckSeconds = 30.0f;

    explicit RandomPlay(std::uint64_t seed);

    // Called once before each frame, like a script's tick.
    void Tick(const PlayScript::Reporter& report);

    // What went wrong so far, one line each; empty for a clean run.
    const std::vector<std::string>& findings() const { return findings_; }
    int actions() const { return actions_; }
    bool stuck() const { return stuck_; }

    // True for a logged error the game reports on purpose in a headless run (a service that never answers,
    // a resource the sample data leaves out); anything else is a finding.
    static bool ExpectedError(const std::string& message);

  private:
    void Act(const PlayScript::Reporter& report);

    std::mt19937_64 random_;
    int cooldown_ = 0;
    int actions_ = 0;
    float idleSeconds_ = 0;
    bool stuck_ = false;
    std::vector<std::string> findings_;
    engine::Connection log_;
};

// Runs `loop.frames` frames of random play from the seed (fewer when the game quits or gets stuck); returns
// the findings.
std::vector<std::string> RunSoak(std::uint64_t seed, const FrameLoop& loop,
                                 const PlayScript::Reporter& report);

}  // namespace host
