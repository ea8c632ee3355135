// The splash screen's templates: the login panel and the three panels that live for the whole run. Their look
// is ours to choose; the code needs a button whose object can be switched on, a scalable picture and a
// loading indicator.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace SplashBlueprints {

// Registers "UnPack/Dungeon/KpLoginPanel" and its portrait twin, and the quit, loading and pause panels.
// `attachMediator` adds the mediator plug to the login panel's root (the frame's mediator registry).
void Register(const std::function<void(engine::GameObject& panel)>& attachMediator);

}  // namespace SplashBlueprints
