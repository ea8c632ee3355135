// One routine of the game's own scheduler, with what it waits for.
#pragma once

#include <memory>

#include "engine/Routine.h"

namespace Zt::Framework {

class RoutineNode : public std::enable_shared_from_this<RoutineNode> {
  public:
    explicit RoutineNode(engine::Routine routine) : fiber(std::move(routine)) {}

    RoutineNode* listPrevious = nullptr;
    std::shared_ptr<RoutineNode> listNext;
    engine::Routine fiber;
    bool finished = false;
    int waitForFrame = -1;
    float waitForTime = -1.0f;
    std::shared_ptr<RoutineNode> waitForRoutine;
};

// What a routine yields to wait until another node has finished: `co_yield
// Zt::Framework::WaitForNode{node};`. Yielding the node's shared or plain pointer works too. Not an aggregate
// on purpose: g++ 12 destroys an aggregate-initialised temporary in a co_yield twice.
struct WaitForNode {
    explicit WaitForNode(std::shared_ptr<RoutineNode> n) : node(std::move(n)) {}
    std::shared_ptr<RoutineNode> node;
};

}  // namespace Zt::Framework
