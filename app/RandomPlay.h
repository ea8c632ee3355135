// Random play for soak runs: from a seed, presses random pressable widgets, taps and drags random points of
// the screen and now and then the back key, through whatever screens it reaches. The choice is weighted so a
// run gets into every mode: buttons into the mode played least are preferred, a match's field is mostly shot
// at, and the merge board's guns are dragged onto each other. A watchdog notices a screen that cannot be
// left, and every logged exception or error the game does not expect is counted as a finding. What was played
// is counted from the game's own lines in the transcript (a match's start and end, a bought gun, a merge).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FrameLoop.h"
#include "PlayScript.h"
#include "Transcript.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace host {

class RandomPlay {
  public:
    // Game seconds with nothing to press before the run counts as stuck.
    static constexpr float kStuckSeconds = 30.0f;

    enum class Mode { Range, Battle, Merge };

    // What the game reported played so far.
    struct Tally {
        int rangePlayed = 0, rangeWon = 0;
        int battlesPlayed = 0, battlesWon = 0;
        int mergeBuys = 0, merges = 0;
        std::set<std::string> screens;  // the panels whose widgets were pressable when it acted
    };

    // Listens to the transcript's lines while it lives.
    RandomPlay(std::uint64_t seed, Transcript& transcript);

    // Called once before each frame, like a script's tick.
    void Tick(const PlayScript::Reporter& report);

    // What went wrong so far, one line each; empty for a clean run.
    std::vector<std::string> findings() const;
    Tally tally() const;
    int actions() const { return actions_; }
    bool stuck() const { return stuck_; }

    // "soak seed 2: 4000 frames, 245 actions, 0 findings; screens reached 9: ...; range levels played 3 (won
    // 1), battles 2 (won 0), merge buys 5, merges 1", and the match under way when the run ends in one.
    std::string Report(std::uint64_t seed, int frames) const;

    // True for a logged error the game reports on purpose in a headless run (a service that never answers,
    // a resource the sample data leaves out); anything else is a finding.
    static bool ExpectedError(const std::string& message);
    // The panel a widget belongs to, from its object path: the innermost "(Clone)" part without the suffix
    // ("PopUpWindows/StorePanel(Clone)/BtnClose" is "StorePanel"), else the path's first part.
    static std::string ScreenOf(const std::string& path);

  private:
    void Hear(std::string_view topic, std::string_view text);
    bool AnyPressable();
    void Act(const PlayScript::Reporter& report);
    bool Shoot(const PlayScript::Reporter& report);
    bool DragGun(const PlayScript::Reporter& report);
    void Press(const PlayScript::Reporter& report,
               const std::vector<std::pair<std::string, engine::GameObject*>>& pressable);
    // How often the game reported the mode played: matches ended, merges made.
    int Played(Mode mode) const;

    std::mt19937_64 random_;
    int cooldown_ = 0;
    int actions_ = 0;
    float idleSeconds_ = 0;
    bool stuck_ = false;
    // Lines come also from worker threads.
    mutable std::mutex mutex_;
    std::vector<std::string> findings_;
    Tally tally_;
    // The kind of the match the game last reported started, until it reports its end.
    std::optional<Mode> match_;
    float matchSince_ = 0;  // game time of its start
    engine::Ref<engine::Selectable> lastPressable_;
    engine::Connection heard_;
};

struct SoakResult {
    std::vector<std::string> findings;
    std::string report;  // RandomPlay::Report
};

// Runs `loop.frames` frames of random play from the seed (fewer when the game quits or gets stuck).
SoakResult RunSoak(std::uint64_t seed, const FrameLoop& loop, Transcript& transcript);

}  // namespace host
