/*
 * Turns script text into a list of commands and plays them against the engine, one Tick a frame.
 * Parse refuses malformed lines up front; Tick works through whatever the last command waits for,
 * then hands commands to Issue until one has to wait. Developer verbs sit in a registry shared by
 * all scripts and looked up before the built-in verbs, so they must be added before Parse runs.
 * While transcribing, the finger functions note their input under the running script's tick, and
 * Transcription turns the notes into plain lines with the same timing.
 */
#include "PlayScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SaveCommit.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/core/Core.h"
#include "frame/fsm/DeviceFSM.h"

namespace host {

namespace {
// How many arguments a verb takes, both ends included.
struct Shape {
    std::size_t minArgs, maxArgs;
};
// Parse accepts a built-in verb only if it stands here, and Issue needs a branch of its own for
// it: a name without one would be passed over silently.
const std::map<std::string, Shape>& Verbs() {
    static const std::map<std::string, Shape> verbs = {
        {"wait", {1, 1}},        {"seconds", {1, 1}},
        {"until-scene", {1, 2}}, {"until-interactable", {1, 2}},
        {"press", {1, 1}},       {"tap", {2, 2}},
        {"drag", {4, 5}},        {"hold", {3, 3}},
        {"key", {1, 1}},         {"quit", {0, 0}},
        {"dev-scene", {1, 1}},   {"press-if-shown", {1, 1}},
        {"background", {0, 0}},  {"foreground", {0, 0}},
        {"if-shown", {1, 1}},    {"if-text", {2, 2}},
        {"end-if", {0, 0}},
    };
    return verbs;
}

// AddVerb fills run and AddTaskVerb fills start, the other staying empty; Issue tells the two
// kinds apart by whether start is set.
struct DevVerb {
    Shape shape;
    PlayScript::Verb run;
    PlayScript::TaskVerb start;
};
// A static inside the function is built on first use, so a verb can be registered at any point of
// start-up without depending on the order in which files are initialized.
std::map<std::string, DevVerb>& DevVerbs() {
    static std::map<std::string, DevVerb> verbs;
    return verbs;
}

// Bounds of the built-in verbs' numbers, far past any good script: a number beyond them (or nan, inf) is a
// typo that would overflow a frame count or queue events without end.
constexpr double kMaxWaitFrames = 1e6;     // over four hours at 60 frames a second
constexpr double kMaxWaitSeconds = 86400;  // a day of game time
constexpr double kMaxScreenPoint = 1e5;    // screens are a few thousand points wide
constexpr double kMaxDragFrames = 1e4;     // a drag queues one move a frame

// Both ends are allowed values; Issue skips a command only when a number lies strictly outside
// them.
struct Bound {
    double low, high;
};
// The bounds of argument i of a built-in verb; none for an argument that is not a number.
std::optional<Bound> NumberBound(const std::string& verb, std::size_t i) {
    if (verb == "wait") return Bound{0, kMaxWaitFrames};
    if (verb == "seconds") return Bound{0, kMaxWaitSeconds};
    if ((verb == "until-scene" || verb == "until-interactable") && i == 1) return Bound{0, kMaxWaitFrames};
    // The first four numbers of a drag are its two points; the optional fifth, its frame count,
    // falls through to the next line.
    if (verb == "tap" || (verb == "drag" && i < 4)) return Bound{-kMaxScreenPoint, kMaxScreenPoint};
    if (verb == "drag") return Bound{0, kMaxDragFrames};
    if (verb == "hold") return i < 2 ? Bound{-kMaxScreenPoint, kMaxScreenPoint} : Bound{0, kMaxDragFrames};
    return std::nullopt;
}

// stod stops at the first character it can't use, so the count of characters read must match the
// length: "12abc" reads 2 of 5 and fails. It does accept "nan" and "inf"; those pass here and are
// turned down by the finite check in Issue.
bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    try {
        std::size_t used = 0;
        std::stod(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// An active widget whose interactable switch is on, not scaled flat (a flat one is under no point).
bool WidgetInteractable(const std::string& path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    if (!g) return false;
    const engine::Vector3 scale = g->transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    auto* widget = g->GetComponent<engine::Selectable>();
    return widget && widget->interactable() && widget->isActiveAndEnabled();
}

// "A|B": any one of the widgets, for a screen that differs by the saved state (a first start or a later one).
bool Interactable(const std::string& paths) {
    // For "A|B" the first pass looks at "A" with the bar at 1, the second starts at 2 and finds no
    // further bar, so it takes the rest, "B", and is the last one. The first pressable widget ends
    // the search.
    for (std::size_t from = 0;;) {
        const std::size_t bar = paths.find('|', from);
        if (WidgetInteractable(paths.substr(from, bar == std::string::npos ? std::string::npos : bar - from)))
            return true;
        if (bar == std::string::npos) return false;
        from = bar + 1;
    }
}

// The active text widget at the path shows just that text.
bool TextShows(const std::string& path, const std::string& text) {
    engine::GameObject* g = engine::GameObject::Find(path);
    auto* widget = g && g->activeInHierarchy() ? g->GetComponent<engine::Text>() : nullptr;
    return widget && widget->text() == text;
}

// Names for the report line of background and foreground; a state without a case of its own reads
// "None".
const char* DeviceStateName(Zt::FSM::DeviceState s) {
    switch (s) {
        case Zt::FSM::DeviceState::GameLaunched:
            return "GameLaunched";
        case Zt::FSM::DeviceState::GamePaused:
            return "GamePaused";
        case Zt::FSM::DeviceState::GameResume:
            return "GameResume";
        case Zt::FSM::DeviceState::GameQuit:
            return "GameQuit";
        default:
            return "None";
    }
}

// The script whose developer verb is running, while its run is transcribed.
PlayScript* transcribed = nullptr;

// Shortest text that reads back as the same float, so a transcribed point lands where the verb's did.
std::string Point(engine::Vector2 p) {
    return fmt::format("{} {}", p.x, p.y);
}

// "Back" and "Escape" give the same key code. Parse checks names against this table, so a key
// added here is at once usable in scripts.
const std::map<std::string, engine::KeyCode>& Keys() {
    static const std::map<std::string, engine::KeyCode> keys = {
        {"Escape", engine::KeyCode::Escape}, {"Back", engine::KeyCode::Escape},
        {"Space", engine::KeyCode::Space},   {"Return", engine::KeyCode::Return},
        {"A", engine::KeyCode::A},
    };
    return keys;
}
}  // namespace

std::optional<PlayScript> PlayScript::Parse(const std::string& text, std::string& error) {
    PlayScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Goes up at each if and down at each end-if, so it may never fall below zero and must be back
    // at zero at the end. The skipping in Issue relies on blocks being paired this way.
    int open = 0;  // if-blocks not yet closed
    while (std::getline(in, raw)) {
        ++lineNo;
        // The cut happens before the words are read, so a "#" inside a path or a text also starts
        // a comment.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = lineNo;
        // A blank or comment-only line adds no command but has been counted, which keeps the line
        // numbers in errors and transcriptions true to the text.
        if (!(words >> c.verb)) continue;
        // A path may hold spaces: "press" takes the rest of the line; "if-text" its path, then the rest.
        if (c.verb == "if-text") {
            std::string path, rest;
            // The path ends at the first blank here, unlike that of "press", because the text to
            // compare follows it on the same line.
            words >> path;
            std::getline(words, rest);
            rest.erase(0, rest.find_first_not_of(" \t"));
            // The "\r" is trimmed too, so text with Windows line ends compares equal. When nothing
            // but blanks is left, the search gives npos, npos + 1 wraps to 0, and the whole string
            // is erased.
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            if (!path.empty()) c.args.push_back(path);
            if (!rest.empty()) c.args.push_back(rest);
        } else if (c.verb == "press") {
            std::string rest;
            std::getline(words, rest);
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            if (!rest.empty()) c.args.push_back(rest);
        } else {
            for (std::string w; words >> w;) c.args.push_back(w);
        }
        // Only the number of arguments is checked for a developer verb; what they mean is left to
        // the verb itself. Being looked up first, a developer verb hides a built-in one of the
        // same name.
        if (auto dev = DevVerbs().find(c.verb); dev != DevVerbs().end()) {
            if (c.args.size() < dev->second.shape.minArgs || c.args.size() > dev->second.shape.maxArgs) {
                error = fmt::format("line {}: '{}' takes {} to {} arguments", lineNo, c.verb,
                                    dev->second.shape.minArgs, dev->second.shape.maxArgs);
                return std::nullopt;
            }
            script.commands_.push_back(std::move(c));
            continue;
        }
        auto shape = Verbs().find(c.verb);
        if (shape == Verbs().end()) {
            error = fmt::format("line {}: unknown command '{}'", lineNo, c.verb);
            return std::nullopt;
        }
        if (c.args.size() < shape->second.minArgs || c.args.size() > shape->second.maxArgs) {
            error = fmt::format("line {}: '{}' takes {} to {} arguments", lineNo, c.verb,
                                shape->second.minArgs, shape->second.maxArgs);
            return std::nullopt;
        }
        bool numeric = c.verb == "wait" || c.verb == "seconds" || c.verb == "tap" || c.verb == "drag" ||
                       c.verb == "hold";
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            bool mustBeNumber =
                numeric || ((c.verb == "until-scene" || c.verb == "until-interactable") && i == 1);
            if (mustBeNumber && !IsNumber(c.args[i])) {
                error = fmt::format("line {}: '{}' is not a number", lineNo, c.args[i]);
                return std::nullopt;
            }
        }
        // Checked here so that the lookup with at() in Issue can't throw in the middle of a run.
        if (c.verb == "key" && !Keys().count(c.args[0])) {
            error = fmt::format("line {}: unknown key '{}'", lineNo, c.args[0]);
            return std::nullopt;
        }
        // The count is lowered only when the verb is "end-if", as && stops before it otherwise.
        if (c.verb == "end-if" && --open < 0) {
            error = fmt::format("line {}: 'end-if' without an 'if-shown' or 'if-text'", lineNo);
            return std::nullopt;
        }
        if (c.verb == "if-shown" || c.verb == "if-text") ++open;
        script.commands_.push_back(std::move(c));
    }
    if (open > 0) {
        error = "an 'if-shown' or 'if-text' has no 'end-if'";
        return std::nullopt;
    }
    return script;
}

// The waits are tested in a fixed order, and one that has just ended falls through to the next
// test and on to the commands, so the following command goes out in the same tick and no frame is
// lost between them.
bool PlayScript::Tick(const Reporter& report) {
    // Counted before anything else, so the first call is tick 1 and all that happens within one
    // call carries the same number. The transcription's timing rests on this.
    ++tick_;
    if (finished_) return false;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    if (waitUntilTime_ >= 0) {
        // The small tolerance keeps rounding in the summed game time from costing one more frame
        // when the target is reached almost exactly.
        if (engine::Time::timeAsDouble() + 1e-9 < waitUntilTime_) return true;
        waitUntilTime_ = -1;
    }
    if (!waitScene_.empty()) {
        if (engine::SceneManager::GetActiveScene().name() != waitScene_) {
            // The limit counts ticks after the one that issued the command: with 3, the first two
            // misses wait and the third gives up. Giving up is only reported; the script goes on
            // with its next command.
            if (--waitSceneFrames_ > 0) return true;
            report(fmt::format("gave up waiting for the scene {}", waitScene_));
        }
        waitScene_.clear();
    }
    if (!waitWidget_.empty()) {
        // One tick without the widget being pressable sets the count back to 0, so the two ticks
        // needed must follow each other.
        widgetReadyTicks_ = Interactable(waitWidget_) ? widgetReadyTicks_ + 1 : 0;
        if (widgetReadyTicks_ < 2) {
            if (--waitWidgetFrames_ > 0) return true;
            report(fmt::format("gave up waiting for {}", waitWidget_));
        }
        waitWidget_.clear();
    }
    if (task_) {
        // Set only for the length of this call, so finger input from anywhere else is not noted as
        // part of the script.
        if (transcribing_) transcribed = this;
        std::optional<std::string> done = task_();
        transcribed = nullptr;
        if (!done) return true;
        task_ = nullptr;
        // The last entry is the one Issue added when this task started, since only one task runs
        // at a time. Transcribing therefore has to be switched on before a task starts, not while
        // it runs.
        if (transcribing_) played_.back().end = tick_;
        report(*done);
    }
    // Issue commands until one of them waits.
    while (next_ < commands_.size()) {
        // next_ moves on before the command is issued, so an if that skips its block starts from
        // the command after itself. After "quit" finished_ is set and Tick returns false right
        // away.
        if (!Issue(commands_[next_++], report)) return !finished_;
    }
    finished_ = true;
    return false;
}

// Registering a name again replaces the earlier verb, of either kind.
void PlayScript::AddVerb(const std::string& name, std::size_t minArgs, std::size_t maxArgs, Verb run) {
    DevVerbs()[name] = {{minArgs, maxArgs}, std::move(run), nullptr};
}

void PlayScript::AddTaskVerb(const std::string& name, std::size_t minArgs, std::size_t maxArgs,
                             TaskVerb start) {
    DevVerbs()[name] = {{minArgs, maxArgs}, nullptr, std::move(start)};
}

// Returns true when the next command may go out in the same tick and false when the script has to
// wait at least until the next one.
bool PlayScript::Issue(const ScriptCommand& c, const Reporter& report) {
    if (auto dev = DevVerbs().find(c.verb); dev != DevVerbs().end()) {
        if (dev->second.start) {
            // The task is not called here but first on the next tick. If start returns an empty
            // task, the verb is over at once, with no report and nothing noted.
            task_ = dev->second.start(c.args);
            if (task_ && transcribing_) played_.push_back({c.line, tick_, -1, {}});
            return !task_;
        }
        // A developer verb runs between frames: what it changes across files lands as one unit.
        engine::SaveCommit commit;
        report(dev->second.run(c.args));
        return true;
    }
    // All numbers are checked before any input is sent, so a command with one bad number is
    // reported and dropped whole, never half done. Only arguments that Parse has found to be
    // numbers have a bound, so stod can't throw here.
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const auto bound = NumberBound(c.verb, i);
        if (!bound) continue;
        const double v = std::stod(c.args[i]);
        if (!std::isfinite(v) || v < bound->low || v > bound->high) {
            report(fmt::format("{} {}: not a number from {} to {}; skipped", c.verb, c.args[i], bound->low,
                               bound->high));
            return true;
        }
    }
    auto num = [&](std::size_t i) { return std::stod(c.args[i]); };
    if (c.verb == "wait") {
        // This tick is the first frame of the wait, hence the - 1: "wait 3" at tick 10 leaves 2,
        // ticks 11 and 12 count them down, and the next command goes out at tick 13. "wait 0"
        // gives -1 and doesn't wait at all.
        waitFrames_ = static_cast<int>(num(0)) - 1;
        return waitFrames_ < 0;
    }
    if (c.verb == "seconds") {
        waitUntilTime_ = engine::Time::timeAsDouble() + num(0);
        return false;
    }
    if (c.verb == "dev-scene") {
        // Developer scenes only (their names start with "Dev"), added beside the running game.
        if (c.args[0].rfind("Dev", 0) != 0 || !engine::SceneManager::IsRegistered(c.args[0])) {
            report("no developer scene " + c.args[0]);
            return true;
        }
        report("developer scene " + c.args[0]);
        engine::SceneManager::LoadScene(c.args[0], engine::LoadSceneMode::Additive);
        return true;
    }
    if (c.verb == "until-scene") {
        // If the scene is already active the script goes straight on in this tick; otherwise the
        // wait runs for the given number of frames, or 1000.
        if (engine::SceneManager::GetActiveScene().name() == c.args[0]) return true;
        waitScene_ = c.args[0];
        waitSceneFrames_ = c.args.size() > 1 ? static_cast<int>(num(1)) : 1000;
        return false;
    }
    if (c.verb == "until-interactable") {
        // Always waits: a widget counts once it stayed pressable from one frame to the next (a widget made
        // this frame has not run its first frame yet).
        waitWidget_ = c.args[0];
        waitWidgetFrames_ = c.args.size() > 1 ? static_cast<int>(num(1)) : 1000;
        widgetReadyTicks_ = 0;
        return false;
    }
    if (c.verb == "press") {
        // A miss is reported and the script carries on; hit or miss, the next command goes out one
        // tick later.
        bool hit = engine::EventSystem::current().PressPath(c.args[0]);
        report(fmt::format("press {}{}", c.args[0], hit ? "" : " (nothing there to press)"));
        return false;  // the press takes its frames
    }
    if (c.verb == "press-if-shown") {
        // The path is taken as one widget, so "A|B" is not split here as it is for
        // until-interactable and if-shown. A widget that isn't shown costs no frame.
        if (!WidgetInteractable(c.args[0])) {
            report(fmt::format("press-if-shown {}: not shown", c.args[0]));
            return true;
        }
        engine::EventSystem::current().PressPath(c.args[0]);
        report("press " + c.args[0]);
        return false;
    }
    if (c.verb == "tap") {
        engine::Input::Tap({static_cast<float>(num(0)), static_cast<float>(num(1))});
        report(fmt::format("tap {} {}", c.args[0], c.args[1]));
        return false;
    }
    if (c.verb == "drag") {
        int steps = c.args.size() > 4 ? static_cast<int>(num(4)) : 10;
        engine::Input::Drag({static_cast<float>(num(0)), static_cast<float>(num(1))},
                            {static_cast<float>(num(2)), static_cast<float>(num(3))}, steps);
        report(fmt::format("drag {} {} to {} {} over {} frames", c.args[0], c.args[1], c.args[2], c.args[3],
                           steps));
        // Together with the tick of issue this makes steps + 1: a drag over 12 frames at tick 5
        // lets the next command go at tick 18. Transcription counts on the same sum.
        waitFrames_ = steps;
        return false;
    }
    if (c.verb == "hold") {
        const engine::Vector2 at{static_cast<float>(num(0)), static_cast<float>(num(1))};
        const int frames = static_cast<int>(num(2));
        // The whole touch is queued at once, down, one move for each frame, then up, and the
        // script waits those frames out below, so a later command's input is queued after it.
        engine::Input::TouchDown(0, at);
        for (int i = 0; i < frames; ++i) engine::Input::TouchMove(0, at);
        engine::Input::TouchUp(0, at);
        report(fmt::format("hold {} {} for {} frames", c.args[0], c.args[1], frames));
        waitFrames_ = frames;
        return false;
    }
    if (c.verb == "if-shown" || c.verb == "if-text") {
        // What the player sees decides: the block runs, or the script goes on after its end-if.
        const bool shown = c.verb == "if-shown" ? Interactable(c.args[0]) : TextShows(c.args[0], c.args[1]);
        report(fmt::format("{} {}: {}", c.verb,
                           c.verb == "if-shown" ? c.args[0] : c.args[0] + " " + c.args[1],
                           shown ? "yes" : "no, skipped"));
        if (!shown)
            for (int depth = 1; next_ < commands_.size() && depth > 0; ++next_) {
                const std::string& v = commands_[next_].verb;
                // Counts the blocks still open, starting with this one. With the verbs press,
                // if-text, end-if, end-if, key after the if, depth goes 1, 2, 1, 0; the loop's
                // last step moves next_ past the second end-if, so key comes next.
                depth += v == "if-shown" || v == "if-text" ? 1 : v == "end-if" ? -1 : 0;
            }
        return true;
    }
    // Reached only when the block was run; a skipped block's end-if has already been passed over.
    if (c.verb == "end-if") return true;
    if (c.verb == "key") {
        engine::Input::PressKey(Keys().at(c.args[0]));
        report("key " + c.args[0]);
        return false;
    }
    if (c.verb == "background" || c.verb == "foreground") {
        // The player leaves the app for the home screen and comes back to it.
        const bool paused = c.verb == "background";
        engine::Application::SetPaused(paused);
        // Read after the pause switch, so the report shows the state that the switch led to. The
        // pointer may still be null early in a run.
        auto* device = ZtCore::Core::DevFSM;
        report(device ? fmt::format("{}: the device state is {}, before it {}", c.verb,
                                    DeviceStateName(device->NowState()), DeviceStateName(device->PreState()))
                      : c.verb + ": the device state machine is not up yet");
        return false;
    }
    if (c.verb == "quit") {
        report("quit");
        // Tells a run that asked to quit from one that just ran out of commands: both set
        // finished_, only this one sets quit_.
        quit_ = true;
        finished_ = true;
        return false;
    }
    return true;
}

// Does nothing unless a transcribed task is being called at this moment. The tick is filled in
// here, which is why the finger functions pass 0 for it.
void PlayScript::Note(FingerAct act) {
    if (!transcribed) return;
    act.tick = transcribed->tick_;
    transcribed->played_.back().acts.push_back(std::move(act));
}

std::optional<std::string> PlayScript::Transcription(const std::string& text, std::string& error) const {
    // Each developer verb's line becomes the plain lines that issue the same input at the same ticks: a plain
    // line issued at tick t lets the next one go at t + 1 (press), t + n (wait n), t + n + 1 (drag or hold
    // of n frames).
    std::map<int, std::string> replaced;
    for (const Played& p : played_) {
        if (p.end < 0) continue;  // still running when the run ended: the line stays
        std::string lines;
        // The tick at which the next plain line would be issued. Each line written moves it on by
        // the frames that line takes when played.
        int cursor = p.start;
        auto to = [&](int tick) -> bool {
            // A plain line blocks the script until it is done, so input that overlaps it can't be
            // written: after a drag over 12 frames noted at tick 5 the cursor is at 18, and a tap
            // at tick 10 ends in this error.
            if (tick < cursor) {
                error = fmt::format(
                    "line {}: the finger acts at frame {}, before the last plain line is done", p.line, tick);
                return false;
            }
            if (tick > cursor) lines += fmt::format("wait {}\n", tick - cursor);
            cursor = tick;
            return true;
        };
        for (std::size_t i = 0; i < p.acts.size(); ++i) {
            const FingerAct& a = p.acts[i];
            if (!to(a.tick)) return std::nullopt;
            if (a.kind == FingerAct::Kind::Drag) {
                lines += fmt::format("drag {} {} {}\n", Point(a.at), Point(a.to), a.frames);
                cursor += a.frames + 1;
            } else if (a.kind == FingerAct::Kind::Tap) {
                lines += fmt::format("tap {}\n", Point(a.at));
                cursor += 1;
            } else if (a.kind == FingerAct::Kind::Press) {
                lines += "press " + a.path + "\n";
                cursor += 1;
            } else if (a.kind == FingerAct::Kind::Down) {
                // A finger put down, held still a frame at a time, then lifted where it stood: a hold.
                std::size_t j = i + 1;
                // j walks over the moves that follow tick by tick at the very same point. For a
                // down at tick 20, moves at 21, 22 and 23 and an up at 24, it stops at the up with
                // moves = 3, giving a hold of 3 frames and a cursor of 24.
                while (j < p.acts.size() && p.acts[j].kind == FingerAct::Kind::Move &&
                       p.acts[j].tick == a.tick + static_cast<int>(j - i) && p.acts[j].at == a.at)
                    ++j;
                const int moves = static_cast<int>(j - i - 1);
                if (j == p.acts.size() || p.acts[j].kind != FingerAct::Kind::Up ||
                    p.acts[j].tick != a.tick + moves + 1 || !(p.acts[j].at == a.at)) {
                    error = fmt::format("line {}: the finger put down at frame {} is not held still", p.line,
                                        a.tick);
                    return std::nullopt;
                }
                lines += fmt::format("hold {} {}\n", Point(a.at), moves);
                cursor += moves + 1;
                // i now stands on the lift, and the loop's own step goes past it, so the moves and
                // the lift are not looked at again.
                i = j;
            } else {
                // Only a move or a lift that no put-down has taken in gets here.
                error = fmt::format("line {}: a finger move at frame {} without a hold", p.line, a.tick);
                return std::nullopt;
            }
        }
        // Fills up to the tick where the verb ended, since that is when the next command went out.
        // A verb whose finger did nothing thus becomes a plain wait; one that ended before its
        // last input was played out gives the error above.
        if (!to(p.end)) return std::nullopt;
        replaced[p.line] = lines;
    }
    std::string out;
    // The replacements are found by line number, so this must be the same text that was given to
    // Parse. Lines without one are copied as they are, comments included.
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        if (auto r = replaced.find(lineNo); r != replaced.end())
            out += r->second;
        else
            out += raw + "\n";
    }
    return out;
}

namespace finger {
// Like the functions after it, this sends the input to the engine in any case; the note is kept
// only while transcribing.
void Down(engine::Vector2 at) {
    engine::Input::TouchDown(0, at);
    PlayScript::Note({PlayScript::FingerAct::Kind::Down, 0, at, {}, 0, {}});
}
void Move(engine::Vector2 at) {
    engine::Input::TouchMove(0, at);
    PlayScript::Note({PlayScript::FingerAct::Kind::Move, 0, at, {}, 0, {}});
}
void Up(engine::Vector2 at) {
    engine::Input::TouchUp(0, at);
    PlayScript::Note({PlayScript::FingerAct::Kind::Up, 0, at, {}, 0, {}});
}
void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    engine::Input::Drag(from, to, frames);
    PlayScript::Note({PlayScript::FingerAct::Kind::Drag, 0, from, to, frames, {}});
}
void Tap(engine::Vector2 at) {
    engine::Input::Tap(at);
    PlayScript::Note({PlayScript::FingerAct::Kind::Tap, 0, at, {}, 0, {}});
}
bool Press(const std::string& path) {
    // Noted whether or not the press hits anything, as a plain press line takes its one tick
    // either way.
    PlayScript::Note({PlayScript::FingerAct::Kind::Press, 0, {}, {}, 0, path});
    return engine::EventSystem::current().PressPath(path);
}
}  // namespace finger

// from_chars takes no leading blank or plus sign and reports a number past the range. Use value
// only when the result is true: "12abc" returns false but has already stored 12.
bool WholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end && !text.empty();
}

std::string BadWhole(const std::string& verb, const std::string& arg) {
    return fmt::format("{}: '{}' is not a whole number", verb, arg);
}

std::string ObjectPath(const engine::GameObject& object) {
    // Built from the object upwards by putting each parent in front: "Ok", then "Panel/Ok", then
    // "Canvas/Panel/Ok".
    std::string path = object.name();
    for (auto* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The included file supplies the returned expression itself, so it must hold something that
// converts to const char*, such as string literals, without a closing semicolon.
const char* DemoScript() {
    return
#include "DemoScript.inc"
        ;
}

}  // namespace host
