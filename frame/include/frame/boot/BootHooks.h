// What the boot object and the start-up commands call of the subsystems the frame does not link (the
// configuration tables, the data model, the platform services, the economy): part of FrameHooks, which the
// host installs before the first scene loads. An empty hook does nothing (or answers with its default).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "frame/core/Core.h"
#include "frame/fsm/IGameState.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

struct CopyCallbacks {
    std::function<void()> copyStart;
    std::function<void()> copyFinished;
    std::function<void()> noCopy;
    std::function<void()> copyError;
    std::function<void(float)> onProgress;
};

struct BootHooks {
    // The test-group service.
    std::function<std::string()> contrastTestKey;
    std::function<bool(int)> validateGroupId;
    std::function<int()> randomGroupId;
    std::function<void(int)> initGroup;
    std::function<std::string(int)> groupName;
    // The attribution helper's report of the group.
    std::function<void(int)> logABTestingGroupId;

    // Reads the engine configuration over frames on `runner`; `done` gets it, or null when it could not be
    // read or parsed.
    std::function<void(engine::Component& runner, std::function<void(ZtCore::Core::EngineCfgPtr)> done)>
        readEngineCfg;
    // The configuration's UI and shooting frame rates (SavePowerFR, FrameRate).
    std::function<std::pair<int, int>(const Zt::Data::EngineCfg&)> frameRatesOf;
    // Copies and unpacks the packed data when stale.
    std::function<void(engine::Component& runner, CopyCallbacks callbacks)> copyOnInstall;

    // Starts loading a resource; `done` gets it, or null when there is none.
    std::function<void(const std::string& path, int flag, std::function<void(engine::Object*)> done)>
        loadResourceAsync;
    // Loads a resource at once and instantiates it; false when there is none.
    std::function<bool(const std::string& path)> instantiateResource;
    // Loads and shows a screen by resource path, logging when it is missing.
    void ShowResource(const std::string& path) const;
    // The same without the log; false when there is nothing to show.
    bool ShowResourceOrFalse(const std::string& path) const {
        return instantiateResource && instantiateResource(path);
    }

    std::function<void()> initSaveManager;
    std::function<void()> initGameService;
    // The background music component of the boot object, or null.
    std::function<Zt::FSM::IGameState*(engine::GameObject& boot)> backgroundMusic;
    // Adds the stamina controller unless the object has one; true when it added one.
    std::function<bool(engine::GameObject& boot)> ensureStaminaController;

    // Screen switches of the user-interface manager.
    std::function<bool()> isHorizontalVersion;
    std::function<bool()> isNewEvaluate;
};
