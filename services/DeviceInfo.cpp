/*
 * Answers for the device's ids and for the folders the game reads and writes, chosen by platform.
 * The streaming path and the persistent root are looked up on first use and kept until a game
 * reset clears them.
 */
#include "services/DeviceInfo.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Device.h"
#include "frame/crypto/UniqueGUID.h"

namespace {
std::string _streaming;
std::string _persist;

std::string join(const std::string& a, const std::string& b) {
    // Adds a slash only where one is missing: /data and a give /data/a, as do /data/ and a. An
    // empty folder leaves the name relative.
    if (a.empty() || a.back() == '/') return a + b;
    return a + "/" + b;
}
// The Linux host stands where the phone stands: its writable folder is the persistent data path.
bool phoneLike(engine::RuntimePlatform p) {
    using P = engine::RuntimePlatform;
    return p == P::Android || p == P::LinuxPlayer || p == P::LinuxEditor;
}
bool desktop(engine::RuntimePlatform p) {
    using P = engine::RuntimePlatform;
    return p == P::OSXEditor || p == P::OSXPlayer || p == P::WindowsEditor;
}
}  // namespace

std::string DeviceInfo::GUID() {
    return UniqueGUID::getInstance().getUniqueIdetify();
}

std::string DeviceInfo::GetDeviceUniqueID() {
    return engine::Device::deviceUniqueIdentifier();
}

std::string DeviceInfo::StreamingPath() {
    // Empty stands for not looked up yet, so an empty answer is asked for again on the next call.
    if (_streaming.empty()) _streaming = engine::Application::streamingAssetsPath();
    return _streaming;
}

std::string DeviceInfo::PersistRootPath() {
    if (_persist.empty()) _persist = GetDocumentsPath();
    return _persist;
}

std::string DeviceInfo::GetDocumentsPath() {
    using P = engine::RuntimePlatform;
    P p = engine::Application::platform();
    if (phoneLike(p)) return engine::Application::persistentDataPath();
    if (p == P::IPhonePlayer) return engine::Application::temporaryCachePath();
    if (desktop(p)) return std::filesystem::current_path().string();
    // A platform in none of the groups gets an empty path, which callers have to expect.
    return {};
}

std::string DeviceInfo::PersisitFullPath(const std::string& name) {
    using P = engine::RuntimePlatform;
    P p = engine::Application::platform();
    if (phoneLike(p) || p == P::IPhonePlayer) return join(PersistRootPath(), name);
    // Desktops ask for the working directory anew instead of using the cached root, so a change of
    // directory shows here.
    if (desktop(p)) return join(std::filesystem::current_path().string(), name);
    return {};
}

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, &DeviceInfo::ResetCache);
    return true;
}();
}  // namespace

void DeviceInfo::ResetCache() {
    _streaming.clear();
    _persist.clear();
}
