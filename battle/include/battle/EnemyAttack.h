// A state of the armed enemy's small state machine over its animation state machine ("StateIndex", the
// trigger "Attack"): the attack.
#pragma once

#include <functional>

#include "battle/FSMStateBase.h"

class EnemyAttack : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    float attackInterval = 0;
    int repeatCount = 0;
    int repeatIndex = 0;
    float intervalTime = 0;
    float mTime = 0;
    void OnEnter(std::function<void()> complete) override;
    void OnStay() override;
    void OnExit() override;
};
