// The frame loop, time, the app's settings and paths, and the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxEditor,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    Other,
    // After Other, so that the numbers of the others stay as the servers know them.
    OSXPlayer
};

// The parts of a frame, in the order Step runs them:
//   Input hooks; Start of new components; fixed steps (FixedUpdate, then Physics hooks) while due; Update;
//   asynchronous operations advance; routines resume; AfterUpdate hooks (tweens, animation, network
//   callbacks); LateUpdate; AfterLateUpdate hooks (audio, rendering records); end-of-frame routines;
//   EndOfFrame hooks; deferred destroys; FrameEnd hooks (the frame's last work: what the frame changed is
//   settled, e.g. written to storage).
enum class FramePhase { Input, Physics, AfterUpdate, AfterLateUpdate, EndOfFrame, FrameEnd };

// When a registered reset runs within Application::Reset. Worker threads stop first, before anything they
// reach goes; then the engine destroys every object (so no OnDestroy meets a dropped service), and the layers
// drop their state from the top down, so that what a higher layer holds may still reach a lower one.
enum class ResetStage { Threads, Game, Config, Data, Frame };

class Application {
  public:
    // Runs one frame that lasts `dt` seconds of real time.
    static void Step(float dt);
    // Runs `count` frames of `dt` each.
    static void StepFrames(int count, float dt = 1.0f / 60.0f);
    // Runs frames until `done` holds or `maxFrames` have run; true when it held.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000, float dt = 1.0f / 60.0f);

    // The app goes to the background (true) or comes back (false): OnApplicationPause and OnApplicationFocus.
    static void SetPaused(bool paused);
    // OnApplicationQuit on every component, then the quit hooks, then stored preferences are saved.
    static void Quit();
    static bool isQuitting();
    // True while Step runs a frame, its FrameEnd hooks included.
    static bool isInFrame();
    static void AddQuitHook(std::function<void()> hook);
    // Run by SetPaused after the components' hooks, with the same flag.
    static void AddPauseHook(std::function<void(bool)> hook);

    // Adds a system to a part of the frame; lower order runs first. Returns an id for RemoveSystem.
    static int AddSystem(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemoveSystem(int id);
    // A hook run by Reset, for modules that keep state of their own.
    static void AddResetHook(std::function<void()> hook);
    // A reset of a layer above the engine (a singleton, a module's statics), run by Reset at its stage, in
    // the order registered within a stage. Registered once per kind of state, it stays for the process.
    static void OnReset(ResetStage stage, std::function<void()> reset);
    // Everything back to a fresh start, in the order of ResetStage: every object and scene destroyed, time
    // cleared, every registered reset run; systems stay. For tests and the host's restarts.
    static void Reset();

    // Settings of the host.
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string p);
    static const std::string& streamingAssetsPath();
    static void setStreamingAssetsPath(std::string p);
    static const std::string& temporaryCachePath();
    static void setTemporaryCachePath(std::string p);
    static const std::string& dataPath();
    static void setDataPath(std::string p);
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform p);
    static bool isEditor();
    static bool isPlaying();
    static void setIsPlaying(bool p);
    static const std::string& version();
    static void setVersion(std::string v);
    static const std::string& identifier();
    static void setIdentifier(std::string id);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool runInBackground();
    static void setRunInBackground(bool on);
};

class Time {
  public:
    static float time();  // scaled game time since start
    static double timeAsDouble();
    static float deltaTime();  // scaled duration of this frame
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float dt);
    static float fixedTime();
    static int frameCount();
    static float timeScale();
    static void setTimeScale(float s);
    static bool inFixedTimeStep();
};

class Screen {
  public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int width();
    static int height();
    static void SetResolution(int w, int h);
    static float dpi();
    static void setDpi(float d);
    static int sleepTimeout();
    static void setSleepTimeout(int t);
    // The part of the screen clear of notches and rounded corners, in pixels; the whole screen unless set.
    static Rect safeArea();
    static void setSafeArea(Rect r);
    static void ClearSafeArea();
};

}  // namespace engine
