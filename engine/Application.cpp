/*
 * Drives the simulated application: it steps frames, sends pause and quit events to components and
 * hooks, and tears everything down on reset. Frame state such as clocks, systems and hooks lives
 * in the one World, while paths, platform and screen values live in a separate Settings object
 * behind S(). Most of the remaining methods read or write one of these two. Reset hooks given to
 * OnReset are held in a third place, a registry with its own lock.
 */
#include "engine/Application.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "detail/SaveJournal.h"
#include "detail/World.h"
#include "engine/Debug.h"
#include "engine/SaveCommit.h"

namespace engine {

using detail::World;

namespace {
struct Settings {
    std::string persistent, streaming, temporary, data, version = "1.0.0",
                                                        identifier = "com.morlen.skarnwell";
    RuntimePlatform platform = RuntimePlatform::Android;
    bool playing = true;
    int targetFrameRate = -1;
    bool runInBackground = false;
    int screenWidth = 1080, screenHeight = 1920, sleepTimeout = Screen::SystemSetting;
    float dpi = 440;
    bool hasSafeArea = false;
    Rect safeArea;
};
// Built on the first call, so code running during static initialization can use it too. The four
// paths start below the system's temporary directory until a setter replaces them.
Settings& S() {
    static Settings s = [] {
        Settings d;
        auto tmp = std::filesystem::temp_directory_path() / "skarnwell";
        d.persistent = (tmp / "persistent").string();
        d.streaming = (tmp / "streaming").string();
        d.temporary = (tmp / "cache").string();
        d.data = (tmp / "data").string();
        return d;
    }();
    return s;
}
}  // namespace

void Application::Step(float dt) {
    World::Get().Step(dt);
}

void Application::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

// Tests before each step and once more after the last. With maxFrames 3 there are up to three
// steps and four tests; with 0 there is one test and no step.
bool Application::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

namespace {
template <class F>
void ForEachComponent(F&& fn) {
    World& w = World::Get();
    for (GameObject* g : w.Live()) {
        // The pointers are copied first because a hook may add or remove components on its own
        // object, which would disturb a loop over the live list.
        std::vector<Component*> comps;
        for (auto& c : g->components()) comps.push_back(c.get());
        // An earlier hook may have destroyed a later component, so each is tested right before its
        // call.
        for (Component* c : comps)
            if (c->IsAlive()) w.SafeCall(*c, "application hook", [&] { fn(*c); });
    }
}
}  // namespace

// Runs in three rounds: the pause event for the components, then the focus event with the opposite
// value, then the pause hooks. The commit object is declared first and so outlives them all.
void Application::SetPaused(bool paused) {
    SaveCommit saves;  // what pausing saves lands as one unit
    ForEachComponent([&](Component& c) { c.OnApplicationPause(paused); });
    ForEachComponent([&](Component& c) { c.OnApplicationFocus(!paused); });
    // Works on a copy, so a hook may add further hooks; those run from the next pause on. An
    // exception derived from std::exception is logged and the next hook still runs.
    auto hooks = World::Get().pauseHooks;
    for (auto& h : hooks) {
        try {
            h(paused);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void Application::Quit() {
    World& w = World::Get();
    if (w.quitting) return;
    // Set before any callback, so a Quit called from within one returns at once instead of
    // starting over.
    w.quitting = true;
    SaveCommit saves;  // what quitting saves lands as one unit
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    // Comes after the quit events, so components still find their objects while handling them. The
    // quit hooks run last, when the objects have been destroyed and collected.
    w.DestroyEverything();
    w.Collect();
    auto hooks = w.quitHooks;
    for (auto& h : hooks) {
        try {
            h();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

bool Application::isQuitting() {
    return World::Get().quitting;
}
bool Application::isInFrame() {
    return World::Get().inFrame;
}

void Application::AddPauseHook(std::function<void(bool)> hook) {
    World::Get().pauseHooks.push_back(std::move(hook));
}

void Application::AddQuitHook(std::function<void()> hook) {
    World::Get().quitHooks.push_back(std::move(hook));
}

int Application::AddSystem(FramePhase phase, std::function<void()> fn, int order) {
    World& w = World::Get();
    int id = ++w.nextSystemId;
    // New systems go to a waiting list, because adding to the active list while it is being run
    // would upset the loop. Outside a run they are settled immediately. The id is valid either way
    // and can be passed to RemoveSystem.
    w.systemsToAdd.push_back({id, phase, order, std::move(fn)});
    if (w.systemsRunning == 0) w.SettleSystems();
    return id;
}

void Application::RemoveSystem(int id) {
    World& w = World::Get();
    for (auto& e : w.systems)
        if (e.id == id) {
            // The entry is emptied, not erased, as the list may be running right now;
            // SettleSystems is called only once no system runs.
            e.fn = nullptr;
            w.systemsChanged = true;
        }
    // A system can be removed before it was ever settled, so the waiting list is searched too.
    auto& pending = w.systemsToAdd;
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const detail::SystemEntry& e) { return e.id == id; }),
                  pending.end());
    if (w.systemsRunning == 0) w.SettleSystems();
}

void Application::AddResetHook(std::function<void()> hook) {
    World::Get().resetHooks.push_back(std::move(hook));
}
namespace {
struct ResetRegistry {
    std::mutex lock;
    std::vector<std::pair<ResetStage, std::function<void()>>> entries;
};
ResetRegistry& Resets() {
    static ResetRegistry r;
    return r;
}
void RunResets(ResetStage stage) {
    // The functions are copied under the lock and called after it is released. A reset that calls
    // OnReset would otherwise lock the same mutex twice. Entries stay registered and run again at
    // the next Reset.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> hold(Resets().lock);
        for (auto& [s, fn] : Resets().entries)
            if (s == stage) due.push_back(fn);
    }
    for (auto& fn : due) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}
}  // namespace

void Application::OnReset(ResetStage stage, std::function<void()> reset) {
    std::lock_guard<std::mutex> hold(Resets().lock);
    Resets().entries.emplace_back(stage, std::move(reset));
}

// The order matters: the Threads stage runs before the world is reset, and the other stages follow
// once the objects are gone. The inner block ends the commit before those stages run.
void Application::Reset() {
    RunResets(ResetStage::Threads);
    {
        SaveCommit saves;  // what the objects' last work saves lands as one unit
        World::Get().Reset();
    }
    for (ResetStage s : {ResetStage::Game, ResetStage::Config, ResetStage::Data, ResetStage::Frame})
        RunResets(s);
    detail::ForgetFailedCommit();
}

// Returns a reference to the live setting, so a caller that holds on to it sees later changes;
// copy the string to keep the old value. The other string getters here do the same.
const std::string& Application::persistentDataPath() {
    return S().persistent;
}
void Application::setPersistentDataPath(std::string p) {
    S().persistent = std::move(p);
}
const std::string& Application::streamingAssetsPath() {
    return S().streaming;
}
void Application::setStreamingAssetsPath(std::string p) {
    S().streaming = std::move(p);
}
const std::string& Application::temporaryCachePath() {
    return S().temporary;
}
void Application::setTemporaryCachePath(std::string p) {
    S().temporary = std::move(p);
}
const std::string& Application::dataPath() {
    return S().data;
}
void Application::setDataPath(std::string p) {
    S().data = std::move(p);
}
RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::setPlatform(RuntimePlatform p) {
    S().platform = p;
}
// Derived from the platform setting, so setPlatform changes the answer; the initial Android gives
// false.
bool Application::isEditor() {
    auto p = S().platform;
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::OSXEditor;
}
bool Application::isPlaying() {
    return S().playing;
}
void Application::setIsPlaying(bool p) {
    S().playing = p;
}
const std::string& Application::version() {
    return S().version;
}
void Application::setVersion(std::string v) {
    S().version = std::move(v);
}
const std::string& Application::identifier() {
    return S().identifier;
}
void Application::setIdentifier(std::string id) {
    S().identifier = std::move(id);
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
bool Application::runInBackground() {
    return S().runInBackground;
}
void Application::setRunInBackground(bool on) {
    S().runInBackground = on;
}

// Narrowing to float costs precision as the clock grows: near 100000 seconds, neighbouring floats
// are 1/128 second apart. timeAsDouble avoids the cast.
float Time::time() {
    return static_cast<float>(World::Get().time);
}
double Time::timeAsDouble() {
    return World::Get().time;
}
float Time::deltaTime() {
    World& w = World::Get();
    // Code running in a fixed step gets the fixed step length, so the same movement code works in
    // both kinds of update.
    return w.inFixedStep ? w.fixedDeltaTime : w.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(World::Get().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return World::Get().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(World::Get().realtime);
}
float Time::fixedDeltaTime() {
    return World::Get().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float dt) {
    World::Get().fixedDeltaTime = dt;
}
float Time::fixedTime() {
    return static_cast<float>(World::Get().fixedTime);
}
int Time::frameCount() {
    return World::Get().frameCount;
}
float Time::timeScale() {
    return World::Get().timeScale;
}
void Time::setTimeScale(float s) {
    // Negative scales become 0, so -0.5 stops scaled time and does not run it backwards.
    World::Get().timeScale = s < 0 ? 0 : s;
}
bool Time::inFixedTimeStep() {
    return World::Get().inFixedStep;
}

int Screen::width() {
    return S().screenWidth;
}
int Screen::height() {
    return S().screenHeight;
}
void Screen::SetResolution(int w, int h) {
    S().screenWidth = w;
    S().screenHeight = h;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::setDpi(float d) {
    S().dpi = d;
}
int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::setSleepTimeout(int t) {
    S().sleepTimeout = t;
}
Rect Screen::safeArea() {
    // Without a set area the whole screen counts, computed anew on each call, so it follows
    // SetResolution: at first 0, 0, 1080, 1920. An area that was set stays as it is until
    // ClearSafeArea.
    if (!S().hasSafeArea)
        return {0, 0, static_cast<float>(S().screenWidth), static_cast<float>(S().screenHeight)};
    return S().safeArea;
}
void Screen::setSafeArea(Rect r) {
    S().hasSafeArea = true;
    S().safeArea = r;
}
void Screen::ClearSafeArea() {
    S().hasSafeArea = false;
}

}  // namespace engine
