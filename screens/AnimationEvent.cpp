/*
 * Turns the event named OnOpenRewardBox into a ComEventCenter broadcast of OpenRewardBox. The
 * constructor binds the handler by that string, so the sender must use the same name.
 */
#include "screens/AnimationEvent.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "frame/ComEventCenter.h"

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
