#include "frame/crypto/DevicePaths.h"

#include <filesystem>

#include "engine/Application.h"

namespace frame::crypto {

std::string DevicePaths::PersisitFullPath(const std::string& fileName) {
    if (persisitFullPath) return persisitFullPath(fileName);
    return (std::filesystem::path(engine::Application::persistentDataPath()) / fileName).string();
}

}  // namespace frame::crypto
