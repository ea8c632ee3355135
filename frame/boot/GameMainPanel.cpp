/*
 * Runs the login panel: it gives the canvas the main camera, spawns an effect, and on a login
 * click shows the main panel and destroys itself.
 */
#include "frame/boot/GameMainPanel.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

void GameMainPanel::Awake() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->setWorldCamera(engine::Camera::main());
    if (FX) goFx = engine::Instantiate(FX);
}

void GameMainPanel::Start() {
    if (!btnLogin) return;
    engine::Ref<GameMainPanel> self(this);
    login_ += btnLogin->onClick.AddListener([self] {
        // The Ref yields null once the panel is gone, so a late click does nothing.
        if (GameMainPanel* p = self.get()) p->OnLogin();
    });
}

void GameMainPanel::OnLogin() {
    if (praMainPanel) praMainPanel->SetActive(true);
    engine::Destroy(&gameObject());
}

void GameMainPanel::OnDestroy() {
    // The effect was instantiated on its own, not under the panel, so it is destroyed here.
    if (engine::GameObject* fx = goFx.get()) engine::Destroy(fx);
}

ENGINE_COMPONENT_TYPES(GameMainPanel) {
    engine::ComponentTypes::Define<GameMainPanel>("GameMainPanel")
        .Base<engine::Component>()
        .Field("btnLogin", &GameMainPanel::btnLogin);
}
