// A state of the armed enemy's small state machine over its animation state machine ("StateIndex", the
// trigger "Attack"): between two others.
#pragma once

#include "battle/FSMStateBase.h"

class EnemyInterimState : public FSMStateBase {
    using FSMStateBase::FSMStateBase;
};
