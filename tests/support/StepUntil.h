// Stepping the engine until something holds, for tests whose awaited work runs on other threads (the table
// worker, local servers): frames cost nothing here, so each frame leaves a little real time to the others.
#pragma once

#include <functional>

namespace testsupport {

// Steps frames of 1/60 s until `done` holds; false when `maxFrames` ran or `maxSeconds` of real time passed
// first.
bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000, double maxSeconds = 60);

}  // namespace testsupport
