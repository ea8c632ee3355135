/*
 * Steps the engine until a condition holds, bounded by a frame count and a real-time deadline.
 */
#include "support/StepUntil.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"

namespace testsupport {

bool StepUntil(const std::function<bool()>& done, int maxFrames, double maxSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Application::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last step may have met the condition, so it is asked once more.
    return done();
}

}  // namespace testsupport
