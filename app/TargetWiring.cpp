// The hooks of the targets and fields.

#include <memory>

#include "GameHookWiring.h"
#include "Wiring.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundHooks.h"
#include "match/BaseShootView.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"

namespace host {

namespace {

// A dropped key goes to the running match when its view is the range's. A battle has no keys to take.
void TakeKey(int targetId, engine::Vector3 at) {
    auto match = std::dynamic_pointer_cast<ShootMediator>(
        ZtCore::HostFacade::Instance().RetrieveMediator(ShootMediator::NAME));
    engine::GameObject* viewObject = match ? match->ViewComponent() : nullptr;
    auto* view = viewObject ? dynamic_cast<ShootView*>(viewObject->GetComponent<BaseShootView>()) : nullptr;
    if (!view || !match->CurPlayer()) return;
    view->OnDropKey(targetId, at);
}

}  // namespace

void AddTargetHooks(Services& s) {
    auto& h = s.game.targets;
    // The sound service's mute state: the stored sound switch.
    h.muteType = [] { return Zt::Sound::SoundHooks::MuteState(); };
    h.dropKey = TakeKey;
}

}  // namespace host
