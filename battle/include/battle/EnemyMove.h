// A state of the armed enemy's small state machine over its animation state machine ("StateIndex", the
// trigger "Attack"): the walk.
#pragma once

#include "battle/FSMStateBase.h"

class EnemyMove : public FSMStateBase {
    using FSMStateBase::FSMStateBase;
};
