// On an arm model: the end of its refill clip gives the aim back to a gun that is not a machine gun (the
// machine gun's refill ends through the battle view).
#pragma once

#include "engine/Component.h"
#include "engine/animation/AnimationEvent.h"

class ArmController;

class OnFillAfterEvent : public engine::Component, public engine::AnimationEventReceiver {
  public:
    engine::Ref<ArmController> armContrl;
    void Awake() override;
    void OnFillComplete();
};
