/*
 * Plays a fence's hit and death clips, taking the Animation from its own object if none is set.
 */
#include "battle/FenceObstacleContrl.h"

#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"

void FenceObstacleContrl::Awake() {
    if (!mAnimation) mAnimation = GetComponent<engine::Animation>();
}

void FenceObstacleContrl::OnAttacked() {
    // A hit during either clip is ignored, so it can't restart the hit or cut the death short.
    if (!mAnimation || mAnimation->IsPlaying("Door_Hit") || mAnimation->IsPlaying("Door_Die")) return;
    mAnimation->Play("Door_Hit");
}

void FenceObstacleContrl::OnDie() {
    if (mAnimation) mAnimation->Play("Door_Die");
}

ENGINE_COMPONENT_TYPES(FenceObstacleContrl) {
    engine::ComponentTypes::Define<FenceObstacleContrl>("FenceObstacleContrl")
        .Base<engine::Component>()
        .Field("mAnimation", &FenceObstacleContrl::mAnimation);
}
