// Everything the frame calls of the layers above it, in one set: the host builds it once and installs it
// (host::Wiring), and takes it back whole. An empty hook does nothing or answers with its default; Unfilled
// names the hooks the game cannot run without, so that a forgotten one shows at start-up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/ShootDataHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/core/Core.h"
#include "frame/entity/MediatorPlug.h"
#include "frame/language/LanguageRows.h"
#include "frame/render/RenderHooks.h"
#include "frame/scene/SceneHooks.h"
#include "frame/sound/SoundHooks.h"
#include "frame/splash/SplashHooks.h"

struct FrameHooks {
    BootHooks boot;
    SplashHooks::Services splash;
    SceneHooks::Services scene;
    RenderHooks::Services render;
    Zt::Sound::SoundHooks sound;
    ShootDataHooks::Services shootData;
    ZtCore::Core::Factories core;
    // The mediator class of each view kind the screens bring.
    std::map<Zt::Entity::MediatorEnum, Zt::Entity::MediatorPlug::Factory> mediators;
    // The design data's language table.
    LanguageRows::ColumnReader languageRows;
    // The device's persistent root folder, for every layer (frame::crypto::DevicePaths::PersistRoot).
    std::function<std::string()> persistRoot;
    // Told on the main thread once the worker's table load is over: whether it ran on another thread than
    // the main one, and whether every table loaded (the host prints it).
    std::function<void(bool onWorker, bool ready)> tablesLoaded;

    // The installed set; empty until the host installs one.
    static FrameHooks& Get();
    // The names of the hooks the game needs that are empty in this set.
    std::vector<std::string> Unfilled() const;
};
