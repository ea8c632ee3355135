/*
 * Measures frame rate in three separate ways that share no state. ShootFps keeps one sample per
 * update between Start and End and returns their mean, DebugFps counts frames over an interval,
 * and FPSCtrl shows a running counter beside the target rate and device class.
 */
#include "devtools/FpsCounters.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "frame/core/Core.h"
#include "services/DetectHardware.h"

void ShootFps::Start() {
    inited_ = true;
    counter_ = {};
    counter_.Begin(engine::Time::realtimeSinceStartup());
    allFps_.clear();
}

void ShootFps::Update() {
    if (!inited_) return;
    counter_.Step(engine::Time::realtimeSinceStartup());
    allFps_.push_back(counter_.m_CurrentFps);
}

int ShootFps::End() {
    // A second End without a new Start returns 0.
    if (!inited_) return 0;
    inited_ = false;
    if (allFps_.empty()) return 0;
    long long sum = 0;
    for (int f : allFps_) sum += f;
    // Adding 0.5 before the cast rounds to nearest: 59, 60 and 60 average 59.67 and give 60.
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(allFps_.size()) + 0.5f);
}

void DebugFps::Awake() {
    _LastInterval = engine::Time::realtimeSinceStartup();
    _Frames = 0;
}

void DebugFps::Update() {
    ++_Frames;
    float now = engine::Time::realtimeSinceStartup();
    if (now > _LastInterval + _UpdateInterval) {
        // Divides by the time that really passed, not the nominal interval: 26 frames in 0.52 s
        // give 50.
        _FPS = static_cast<float>(_Frames) / (now - _LastInterval);
        _Frames = 0;
        _LastInterval = now;
    }
}

std::vector<std::string> DebugFps::OnGUI() const {
    return {"_____________________", "version : " + engine::Application::version(),
            fmt::format(",  fps : {}", _FPS)};
}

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
    int klass = probe ? static_cast<int>(probe->performance()) : 0;
    return fmt::format("fps:{} t:{} A:{}", counter_.m_CurrentFps, targetRate, names[klass]);
}

}  // namespace morlen
