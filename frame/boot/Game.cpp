/*
 * Announces "ready" to the host when the component wakes and again when a load finishes, after
 * instantiating the loaded root if there is one.
 */
#include "frame/boot/Game.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "frame/core/HostFacade.h"

namespace {
constexpr const char* Ready = "ready";
}

void Game::Awake() {
    ZtCore::HostFacade::Instance().SendNotification(Ready);
}

void Game::loadFinished(engine::GameObject* root) {
    if (root) engine::Instantiate(root);
    ZtCore::HostFacade::Instance().SendNotification(Ready);
}

ENGINE_COMPONENT_TYPES(Game) {
    engine::ComponentTypes::Define<Game>("Game").Base<engine::Component>();
}
