#include "frame/boot/SceneComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/boot/BootHooks.h"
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

void GameLoaded::Awake() {
    if (!BootHooks::Get().ShowResourceOrFalse(RootPath))
        engine::Debug::LogError("GameLoaded: no " + RootPath);
    ZtCore::HostFacade::Instance().SendNotification(Ready);
}

void GameMainPanel::Awake() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->setWorldCamera(engine::Camera::main());
    if (FX) goFx = engine::Instantiate(FX);
}

void GameMainPanel::Start() {
    if (!btnLogin) return;
    engine::Ref<GameMainPanel> self(this);
    btnLogin->onClick.AddListener([self] {
        if (GameMainPanel* p = self.get()) p->OnLogin();
    });
}

void GameMainPanel::OnLogin() {
    if (praMainPanel) praMainPanel->SetActive(true);
    engine::Destroy(&gameObject());
}

void GameMainPanel::OnDestroy() {
    if (engine::GameObject* fx = goFx.get()) engine::Destroy(fx);
}

ENGINE_COMPONENT_TYPES(GameLoaded) {
    engine::ComponentTypes::Define<GameLoaded>("GameLoaded").Base<engine::Component>();
}
