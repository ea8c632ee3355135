// What the scene helpers and the render components need of other modules: the resource loader, the
// background music and the user interface, as part of FrameHooks. Empty hooks fall back to the defaults:
// loads straight from the engine's resource registry, music through the frame's sound manager and the
// engine's user interface; the host puts the resource loader in, tests may put fakes in.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "frame/loader/ResCacheMode.h"
#include "frame/scene/IUiBridge.h"

namespace SceneHooks {

using Loader = std::function<engine::Object*(const std::string& path, int cacheMode)>;
using AsyncLoader =
    std::function<void(const std::string& path, int cacheMode, std::function<void(engine::Object*)> done)>;
using BgmPlayer = std::function<void(int soundNumber, bool loop)>;

struct Services {
    Loader loader;
    AsyncLoader asyncLoader;
    BgmPlayer bgm;
    // Not owned; null sees the engine's user interface.
    IUiBridge* ui = nullptr;
};

engine::Object* Load(const std::string& path, int cacheMode = Zt::Loader::NoCacheBlueprint);
// `done` runs in a later frame with the loaded object, or null.
void LoadAsync(const std::string& path, std::function<void(engine::Object*)> done,
               int cacheMode = Zt::Loader::NoCacheBlueprint);
void PlayBGM(int soundNumber, bool loop);
IUiBridge& Ui();

}  // namespace SceneHooks
