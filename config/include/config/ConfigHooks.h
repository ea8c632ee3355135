// What the configuration layer calls of the layers above it, in one set that the host installs once
// (host::Wiring) and takes back whole. An empty hook answers with its default.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zt::Data {

struct EngineCfg;

struct ConfigHooks {
    // The device identifier of the native bridge; empty without it.
    std::function<std::string()> deviceIdentifier;
    // Decides the test variant from the engine configuration instead of the device identifier (tests).
    std::function<int(const EngineCfg&)> variantOf;
    // Whether the test-group service asks to replace the configuration (forces variant 1).
    std::function<bool()> overwriteCfgRequested;
    // What runs after a scene load: (scene left, scene entered).
    std::function<void(const std::string& from, const std::string& to)> sceneJump;

    // The installed set; empty until the host installs one.
    static ConfigHooks& Get();
    // The names of the hooks the game needs that are empty in this set.
    std::vector<std::string> Unfilled() const;
};

}  // namespace Zt::Data
