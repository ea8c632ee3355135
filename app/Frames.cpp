/*
 * Ticks the play script, steps the engine and then calls the caller's hook, frame after frame,
 * until the frame budget is used up or the script or the game ends the run.
 */
#include "Frames.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"

namespace host {

int RunFrames(PlayScript* script, const FrameLoop& loop, const PlayScript::Reporter& report,
              const std::function<void()>& afterFrame, bool untilFinished) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto frame =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<float>(loop.frameSeconds));
    int ran = 0;
    for (; ran < loop.frames; ++ran) {
        if (script) {
            if (untilFinished && script->finished()) break;
            script->Tick(report);
            if (script->quitRequested()) break;
        }
        engine::Application::Step(loop.frameSeconds);
        if (afterFrame) afterFrame();
        // The game itself quit (its quit dialog).
        if (engine::Application::isQuitting()) {
            // This frame was stepped, but break skips the loop's own increment, so it is counted
            // here. A script's quit breaks before the step and adds nothing.
            ++ran;
            break;
        }
        if (loop.realtime) {
            next += frame;
            std::this_thread::sleep_until(next);
        } else if (script && script->waitingOnCondition()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return ran;
}

}  // namespace host
