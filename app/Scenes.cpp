#include "Scenes.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/boot/Global.h"
#include "frame/fsm/FramerateController.h"

namespace host {

void RegisterScenes() {
    // The first scene holds the boot object, which stays for the whole run.
    engine::SceneManager::Register("Splash", [](engine::Scene) {
        engine::GameObject* boot = engine::GameObject::Create("Global");
        boot->setTag("Global");
        boot->AddComponent<FramerateController>();
        boot->AddComponent<Global>();
    });
}

}  // namespace host
