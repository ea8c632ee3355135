/*
 * Waits for the "quit" notification and opens the dialog of the QuitView found under its view
 * component. Other notifications are ignored, and so is "quit" when no such view exists.
 */
#include "match/QuitMediator.h"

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
#include "match/QuitView.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "screens/LevelStart.h"
#include "screens/UIManager.h"
#include "services/PlayReports.h"
#include "shooting/Shooter.h"
#include "targets/StaticObjectManager.h"

// Looked up on every call instead of being stored, so a view that was replaced or destroyed leaves
// no stale pointer behind.
QuitView* QuitMediator::view() const {
    auto* go = ViewComponent();
    return go ? go->GetComponentInChildren<QuitView>(true) : nullptr;
}

void QuitMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() != "quit") return;
    if (QuitView* v = view()) v->showQuit_View();
}
