// One routine of the game's own scheduler, with what it waits for.
#pragma once

#include <memory>

#include "frame/SchedulerRoutine.h"

namespace Zt::Framework {

class RoutineNode : public std::enable_shared_from_this<RoutineNode> {
  public:
    explicit RoutineNode(SchedulerRoutine routine) : fiber(std::move(routine)) {}

    RoutineNode* listPrevious = nullptr;
    std::shared_ptr<RoutineNode> listNext;
    SchedulerRoutine fiber;
    bool finished = false;
    int waitForFrame = -1;
    float waitForTime = -1.0f;
    std::shared_ptr<RoutineNode> waitForRoutine;
};

}  // namespace Zt::Framework
