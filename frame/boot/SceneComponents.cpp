/*
 * Holds small components used around the start: they announce "ready", show the root resource, run
 * the login panel, offer a retry after a failed start and play opening animations. They reach the
 * rest of the program through HostFacade, the boot hooks and Global, where StartFailurePanel hands
 * control back to RetryStart. The registration blocks at the end make them known to the engine by
 * name, together with the fields listed there.
 */
#include "frame/boot/SceneComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/FrameHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"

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
    // A resource that can't be shown is only logged; "ready" still goes out.
    if (!FrameHooks::Get().boot.ShowResourceOrFalse(RootPath))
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

void StartFailurePanel::Start() {
    if (!btnRetry) return;
    engine::Ref<StartFailurePanel> self(this);
    retry_ += btnRetry->onClick.AddListener([self] {
        if (StartFailurePanel* p = self.get()) p->OnRetry();
    });
}

void StartFailurePanel::OnRetry() {
    // Closed before the retry, which may show the screen again at once.
    engine::Destroy(&gameObject());
    Global::RetryStart();
}

void SceneLoadInitialize::PlayInitAni() {
    if (!mTrans) return;  // nothing to open
    // Collected now but played after the delay: animations added meanwhile are left out, and the
    // Refs let destroyed ones be skipped.
    std::vector<engine::Ref<engine::Animation>> players;
    for (auto* a : mTrans->gameObject().GetComponentsInChildren<engine::Animation>(false))
        players.emplace_back(a);
    engine::Tweens::DelayedCall(delayTime, [players] {
        // The sound plays once for the whole group, even when no animation was found.
        Zt::Sound::SoundManager::Instance()->PlaySoundfx(OpenSound, false);
        for (const auto& p : players)
            if (engine::Animation* a = p.get()) a->Play(OpenClip);
    });
}

// Starts the animations at once, without the delay, the sound or a named clip.
void SceneLoadInitialize::PlayInitAni(engine::Transform& t) {
    for (auto* a : t.gameObject().GetComponentsInChildren<engine::Animation>(false)) a->Play();
}

ENGINE_COMPONENT_TYPES(GameLoaded) {
    engine::ComponentTypes::Define<Game>("Game").Base<engine::Component>();
    engine::ComponentTypes::Define<GameLoaded>("GameLoaded").Base<engine::Component>();
    engine::ComponentTypes::Define<SceneLoadInitialize>("SceneLoadInitialize")
        .Base<engine::Component>()
        .Field("mTrans", &SceneLoadInitialize::mTrans)
        .Field("delayTime", &SceneLoadInitialize::delayTime);
    engine::ComponentTypes::Define<GameMainPanel>("GameMainPanel")
        .Base<engine::Component>()
        .Field("btnLogin", &GameMainPanel::btnLogin);
}

ENGINE_COMPONENT_TYPES(StartFailurePanel) {
    engine::ComponentTypes::Define<StartFailurePanel>("StartFailurePanel")
        .Base<engine::Component>()
        .Field("btnRetry", &StartFailurePanel::btnRetry);
}
