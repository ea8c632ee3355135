// The host's frame loop, for the program and for the tests that drive it.
#pragma once

#include <functional>

#include "PlayScript.h"

namespace host {

struct FrameLoop {
    int frames = 600;
    float frameSeconds = 1.0f / 60;
    // Each frame lasts its time on the wall clock; otherwise frames cost nothing.
    bool realtime = false;
};

// Waits until the worker thread has run the jobs given so far (after a frame that costs nothing, so that the
// next frame sees them done whatever the machine's speed).
void WaitForWorker();

// Runs frames: the script ticks before each (null: no script), `afterFrame` runs after each. Stops after
// `loop.frames`, when the script asks to quit, or when it finished and `untilFinished`. Unless paced to
// real time, each frame waits for the worker thread's jobs given so far before the next one starts.
// Returns the number of frames run.
int RunFrames(PlayScript* script, const FrameLoop& loop, const PlayScript::Reporter& report,
              const std::function<void()>& afterFrame = {}, bool untilFinished = false);

}  // namespace host
