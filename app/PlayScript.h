// A play script drives the game the way a player would: waits, widget presses by object path, taps, drags and
// keys, one command a line ("#" starts a comment):
//   wait 30                 frames
//   seconds 1.5             seconds of game time
//   until-scene Game 600    until that scene is the active one (at most 600 frames)
//   until-interactable Canvas/Ok 3000   until that widget can be pressed (at most 3000 frames)
//   press Canvas/Panel/Ok   press a widget through the UI's hit test
//   tap 540 960             touch down and up at a screen point
//   drag 100 900 600 900 12 a drag over 12 frames
//   hold 540 700 30         touch down there, hold still 30 frames, lift
//   key Escape              press and release a key (Escape, Space, A...)
//   background / foreground the app goes to the home screen and comes back (pause and resume)
//   if-shown Canvas/Ok      the lines up to the matching end-if run only when that widget can be pressed
//   if-text Card/Num 2      ... only when that text widget shows just that text (the rest of the line)
//   end-if
//   dev-scene DevVideoReceiver  add a developer scene (names starting with "Dev") beside the game
//   quit                    end the run
// Developer verbs registered with AddVerb run at once and report one line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace host {

struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

class PlayScript {
  public:
    // Parses the text; a bad line gives nothing and an error naming the line.
    static std::optional<PlayScript> Parse(const std::string& text, std::string& error);

    // Called once before each frame: issues the commands that are due. False once the script has ended.
    using Reporter = std::function<void(const std::string& what)>;
    bool Tick(const Reporter& report);
    bool finished() const { return finished_; }
    // Waiting for something the game does on its own (a scene, a widget): the host gives the worker thread
    // time.
    bool waitingOnCondition() const { return !waitScene_.empty() || !waitWidget_.empty() || task_; }
    bool quitRequested() const { return quit_; }

    // A developer verb: run with its arguments, it returns the line to report. Registered before parsing.
    using Verb = std::function<std::string(const std::vector<std::string>& args)>;
    static void AddVerb(const std::string& name, std::size_t minArgs, std::size_t maxArgs, Verb run);
    // A developer verb that takes frames: started with its arguments it returns a task, called before each
    // frame from then on until it returns the line to report; the script waits for it.
    using Task = std::function<std::optional<std::string>()>;
    using TaskVerb = std::function<Task(const std::vector<std::string>& args)>;
    static void AddTaskVerb(const std::string& name, std::size_t minArgs, std::size_t maxArgs,
                            TaskVerb start);

    // While on, what the developer verbs' finger does (below) is written down, so that a run can be kept
    // as a script of plain lines.
    void SetTranscribing(bool on) { transcribing_ = on; }
    // The script's text with each line of a developer verb that played the finger replaced by the plain
    // lines that do the same at the same frames; nothing, with an error, when a path has no plain form.
    std::optional<std::string> Transcription(const std::string& text, std::string& error) const;

    // One thing the finger did, at a tick of the script.
    struct FingerAct {
        enum class Kind { Down, Move, Up, Drag, Press, Tap } kind;
        int tick = 0;
        engine::Vector2 at, to;
        int frames = 0;
        std::string path;
    };
    // Called by the finger steps below while a developer verb runs.
    static void Note(FingerAct act);

  private:
    bool Issue(const ScriptCommand& c, const Reporter& report);

    // A developer verb's run as transcribed: its line, the ticks it began and ended, what the finger did.
    struct Played {
        int line = 0;
        int start = 0, end = -1;
        std::vector<FingerAct> acts;
    };
    int tick_ = 0;
    bool transcribing_ = false;
    std::vector<Played> played_;

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int waitFrames_ = 0;
    double waitUntilTime_ = -1;
    std::string waitScene_;
    int waitSceneFrames_ = 0;
    std::string waitWidget_;
    int waitWidgetFrames_ = 0;
    int widgetReadyTicks_ = 0;
    Task task_;
    bool finished_ = false;
    bool quit_ = false;
};

// A developer verb's whole-number argument: the whole text, in the range of an int. False for anything else
// ("12abc", "1e3", "abc", a number past the range), which the verb reports with BadWhole and skips.
bool WholeNumber(const std::string& text, int& value);
// The line a verb reports for an argument that is not a whole number: "VERB: 'ARG' is not a whole number".
std::string BadWhole(const std::string& verb, const std::string& arg);

// The finger of a developer verb that plays the way a player would: queued as touch input, and written down
// while the script is transcribed.
namespace finger {
void Down(engine::Vector2 at);
void Move(engine::Vector2 at);
void Up(engine::Vector2 at);
void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
void Tap(engine::Vector2 at);
bool Press(const std::string& path);
}  // namespace finger

// A scene object's path from its root, as "press" takes it.
std::string ObjectPath(const engine::GameObject& object);

// The script the host plays when none is given.
const char* DemoScript();

}  // namespace host
