/*
 * Steps a frame counter with the real-time clock on each update and formats its rate, the target
 * rate and the device class as text.
 */
#include "devtools/FPSCtrl.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "frame/core/Core.h"
#include "services/DetectHardware.h"

namespace morlen {

void FPSCtrl::Start() {
    counter_.Begin(engine::Time::realtimeSinceStartup());
}
void FPSCtrl::Update() {
    counter_.Step(engine::Time::realtimeSinceStartup());
}

std::string FPSCtrl::OnGUI() const {
    static const char* names[] = {"LowEnd", "MiddleEnd", "HighEnd"};
    auto probe = ZtCore::Core::hardware;
    // With no hardware probe the class is 0, "LowEnd".
    int klass = probe ? static_cast<int>(probe->performance()) : 0;
    return fmt::format("fps:{} t:{} A:{}", counter_.m_CurrentFps, targetRate, names[klass]);
}

}  // namespace morlen
