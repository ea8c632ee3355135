#include "screens/AnimationEvent.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "screens/Panels.h"

namespace screens {

AnimationEvent::AnimationEvent() {
    AddEventHandler("OnOpenRewardBox", [this] { OnOpenRewardBox(); });
}

void AnimationEvent::OnOpenRewardBox() {
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenRewardBox);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(AnimationEvent) {
    using namespace screens;
    engine::ComponentTypes::Define<AnimationEvent>("AnimationEvent").Base<engine::Component>();
}
