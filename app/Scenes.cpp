#include "Scenes.h"

#include <string>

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
    // The main scene and the shooting fields stay thin until the screens and the match flow fill them.
    for (const char* name :
         {"Game", "Rec", "Bake_Garage", "Bake_Harbour", "Bake_Military", "Bake_OutFactory_Daylight",
          "Bake_OutFactory_night", "Bake_Factory_Drop", "Bake_Military2"}) {
        std::string scene = name;
        engine::SceneManager::Register(
            scene, [scene](engine::Scene) { engine::GameObject::Create(scene + "Root"); });
    }
}

}  // namespace host
