/*
 * Opens the record screen when its scene component starts: it instantiates the root blueprint and
 * then announces it.
 */
#include "match/Rec.h"

#include <fmt/format.h>

#include <filesystem>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "config/records/ProChallengeDataEx.h"
#include "data/PlayerProxy.h"
#include "detail/RecScreenHelpers.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/core/HostFacade.h"
#include "match/ShootMediator.h"
#include "targets/StaticObjectManager.h"

using rec_screen::detail::Make;

void Rec::Start() {
    Make(RootPath, nullptr);
    // Sent after the blueprint is built, because RecMediator answers by looking for a RecView and
    // does nothing if it finds none.
    ZtCore::HostFacade::Instance().SendNotification("wready");
}

ENGINE_COMPONENT_TYPES(Rec) {
    engine::ComponentTypes::Define<Rec>("Rec").Base<engine::Component>();
}
