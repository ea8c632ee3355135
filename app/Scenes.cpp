#include "Scenes.h"

#include "engine/Scene.h"

namespace host {

void RegisterScenes() {
    // The first scene; its boot object comes with the start-up road.
    engine::SceneManager::Register("Splash", [](engine::Scene) {});
}

}  // namespace host
