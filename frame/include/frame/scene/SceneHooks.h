// What the scene helpers and the render components need of other modules: the resource loader, the
// background music and the user interface. The defaults load straight from the engine's resource registry,
// play music through the frame's sound manager and see the engine's user interface; the start-up code puts
// the resource loader in, tests may put fakes in.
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

// An empty function puts the default back.
void InstallLoader(Loader loader);
void InstallAsyncLoader(AsyncLoader loader);
void InstallBgmPlayer(BgmPlayer player);
// Null puts the no-UI bridge back. The bridge is not owned.
void InstallUiBridge(IUiBridge* bridge);
void ResetAll();

engine::Object* Load(const std::string& path, int cacheMode = Zt::Loader::NoCacheBlueprint);
// `done` runs in a later frame with the loaded object, or null.
void LoadAsync(const std::string& path, std::function<void(engine::Object*)> done,
               int cacheMode = Zt::Loader::NoCacheBlueprint);
void PlayBGM(int soundNumber, bool loop);
IUiBridge& Ui();

}  // namespace SceneHooks
