#include "services/VibratorAndroid.h"

#include <string>

#include "engine/Application.h"
#include "engine/services/PlatformServices.h"

void VibratorAndroid::Awake() {
    // Only an Android activity has the system service; the Linux host stands where the phone stands.
    auto p = engine::Application::platform();
    m_objVibrator = p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::LinuxPlayer;
}

void VibratorAndroid::OnVibrate(long long msTime) {
    if (!isVibration || !m_objVibrator) return;
    engine::PlatformServices::native().CallService("vibrator", "vibrate", {std::to_string(msTime)});
}
