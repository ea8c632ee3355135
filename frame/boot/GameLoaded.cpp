/*
 * Shows the resource at RootPath on waking, then announces "ready"; a resource that can't be shown
 * is logged and does not hold the notification back.
 */
#include "frame/boot/GameLoaded.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "frame/FrameHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/core/HostFacade.h"

namespace {
constexpr const char* Ready = "ready";
}

void GameLoaded::Awake() {
    if (!FrameHooks::Get().boot.ShowResourceOrFalse(RootPath))
        engine::Debug::LogError("GameLoaded: no " + RootPath);
    ZtCore::HostFacade::Instance().SendNotification(Ready);
}

ENGINE_COMPONENT_TYPES(GameLoaded) {
    engine::ComponentTypes::Define<GameLoaded>("GameLoaded").Base<engine::Component>();
}
