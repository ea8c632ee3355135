// A state of the armed enemy's small state machine over its animation state machine ("StateIndex", the
// trigger "Attack"): the death.
#pragma once

#include <functional>

#include "battle/FSMStateBase.h"

class EnemyDie : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    void OnEnter(std::function<void()> complete) override;
};
