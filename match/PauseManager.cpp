/*
 * Turns a click on the button into a "quit" notification, which QuitMediator answers by opening
 * the quit dialog. Sender and dialog share nothing but that name.
 */
#include "match/PauseManager.h"

#include <fmt/format.h>

#include "battle/PracticeShootView.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/fsm/FramerateController.h"
#include "frame/input/DragProcessor.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "match/BaseShootView.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "screens/LevelStart.h"
#include "screens/UIManager.h"
#include "services/PlayReports.h"
#include "shooting/Shooter.h"
#include "targets/StaticObjectManager.h"

void PauseManager::Start() {
    // A button set beforehand wins; otherwise one on the same object is used, and without either
    // no listener is added.
    if (!btn) btn = GetComponent<engine::Button>();
    if (!btn) return;
    // The listener holds a Ref, so a click that comes after this component is gone does nothing.
    engine::Ref<PauseManager> self(this);
    listeners_ += btn->onClick.AddListener([self] {
        if (self) self->QuitGame();
    });
}

void PauseManager::QuitGame() {
    // The name must stay equal to the one QuitMediator::HandleNotification compares with.
    ZtCore::HostFacade::Instance().SendNotification("quit");
}

ENGINE_COMPONENT_TYPES(PauseManager) {
    engine::ComponentTypes::Define<PauseManager>("PauseManager")
        .Base<engine::Component>()
        .Field("btn", &PauseManager::btn);
}
