/*
 * Stands in for a physical device: settings live in memory, and requests such as opening a URL or
 * vibrating are stored and passed to ServiceLog instead of being carried out. Every accessor goes
 * through D(), whose first call also registers the reset hook that clears the opened URLs and the
 * vibration count.
 */
#include "engine/Device.h"

#include "engine/Application.h"
#include "engine/services/ServiceLog.h"

namespace engine {

namespace {
struct DeviceState {
    SystemLanguage language = SystemLanguage::English;
    std::string uid = "00000000-0000-0000-0000-000000000000";
    std::string model = "Headless";
    int graphicsMemory = 2048, processorMhz = 2000;
    std::vector<std::string> urls;
    int vibrations = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// The hook is registered once, through the second static. It calls D() itself, so it must run only
// after this first call has finished; entering D() again while hooked is being initialised is
// undefined.
DeviceState& D() {
    static DeviceState d;
    static bool hooked = [] {
        // What the game asked of the device belongs to one run; the device's own settings stay.
        Application::AddResetHook([] {
            D().urls.clear();
            D().vibrations = 0;
        });
        return true;
    }();
    (void)hooked;
    return d;
}
}  // namespace

SystemLanguage Device::systemLanguage() {
    return D().language;
}
void Device::setSystemLanguage(SystemLanguage l) {
    D().language = l;
}
// The reference is to the stored string, so a later set shows through it.
const std::string& Device::deviceUniqueIdentifier() {
    return D().uid;
}
void Device::setDeviceUniqueIdentifier(std::string id) {
    D().uid = std::move(id);
}
const std::string& Device::deviceModel() {
    return D().model;
}
void Device::setDeviceModel(std::string m) {
    D().model = std::move(m);
}
int Device::graphicsMemorySize() {
    return D().graphicsMemory;
}
int Device::processorFrequency() {
    return D().processorMhz;
}
void Device::setHardware(int mb, int mhz) {
    D().graphicsMemory = mb;
    D().processorMhz = mhz;
}

void Device::OpenURL(const std::string& url) {
    D().urls.push_back(url);
    ServiceLog::Record("device", "OpenURL", {url});
}
// Refers to the live list: it grows with OpenURL and is emptied by the reset hook.
const std::vector<std::string>& Device::openedUrls() {
    return D().urls;
}

void Device::Vibrate() {
    ++D().vibrations;
    ServiceLog::Record("device", "Vibrate", {});
}
int Device::vibrationCount() {
    return D().vibrations;
}

ScreenOrientation Device::orientation() {
    return D().orientation;
}
// Logged as the enum's number. Unlike the URLs, the orientation survives a reset.
void Device::setOrientation(ScreenOrientation o) {
    D().orientation = o;
    ServiceLog::Record("device", "SetOrientation", {std::to_string(static_cast<int>(o))});
}

}  // namespace engine
