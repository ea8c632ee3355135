/*
 * Counts frames and, once more than _UpdateInterval has passed, stores the average over the time
 * really elapsed: 30 frames in 0.6 seconds give 50, shown until the next update.
 */
#include "devtools/DebugFps.h"

#include <fmt/format.h>

#include "engine/Application.h"

void DebugFps::Awake() {
    _LastInterval = engine::Time::realtimeSinceStartup();
    _Frames = 0;
}

void DebugFps::Update() {
    ++_Frames;
    float now = engine::Time::realtimeSinceStartup();
    if (now > _LastInterval + _UpdateInterval) {
        _FPS = static_cast<float>(_Frames) / (now - _LastInterval);
        _Frames = 0;
        _LastInterval = now;
    }
}

std::vector<std::string> DebugFps::OnGUI() const {
    return {"_____________________", "version : " + engine::Application::version(),
            fmt::format(",  fps : {}", _FPS)};
}
