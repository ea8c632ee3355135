/*
 * Builds file paths under the persistent folder, whose root comes from an installed hook if there
 * is one, otherwise from the engine.
 */
#include "frame/crypto/DevicePaths.h"

#include <filesystem>

#include "engine/Application.h"
#include "frame/FrameHooks.h"

namespace frame::crypto {

std::string DevicePaths::PersistRoot() {
    const auto& root = FrameHooks::Get().persistRoot;
    return root ? root() : engine::Application::persistentDataPath();
}

std::string DevicePaths::PersisitFullPath(const std::string& fileName) {
    // An absolute fileName replaces the root, as the path operator does.
    return (std::filesystem::path(PersistRoot()) / fileName).string();
}

}  // namespace frame::crypto
