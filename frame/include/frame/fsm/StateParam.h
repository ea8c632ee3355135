// The parameter a state machine hands its receivers.
#pragma once

#include <any>

namespace Zt::FSM {

template <class T>
struct StateParam {
    T prevGameState{};
    T NowGameState{};
    std::any obj;  // attached by the sender
};

}  // namespace Zt::FSM
