// A state of the armed enemy's small state machine over its animation state machine ("StateIndex", the
// trigger "Attack"): a jump or a crouch.
#pragma once

#include <functional>

#include "battle/FSMStateBase.h"

class EnemyAction : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    float Speed = 10;
    void OnEnter(std::function<void()> complete) override;
    void OnStay() override;
};
