// The game's own stepper of routines, driven by the main-thread queue with the frame number and game time.
// Its routines are SchedulerRoutine, whose yields are only the waits below (others do not compile): nothing
// or a whole number n waits n frames (nothing counts as 1), a float waits that many seconds, a node waits
// until it has finished, an asset-bundle load request waits for nothing.
#pragma once

#include <memory>

#include "frame/RoutineNode.h"

namespace Zt::Framework {

class RoutineScheduler {
  public:
    static constexpr float Approximate = 0.001f;

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Adds a node for the routine; it first runs at the next step. Null for an empty routine.
    std::shared_ptr<RoutineNode> AddRoutine(SchedulerRoutine routine);
    void UpdateAllRoutines(int frame, float time);
    void StopAllRoutines();
    bool HasRoutines() const { return first != nullptr; }

  private:
    void Advance(RoutineNode& node);
    void Unlink(RoutineNode& node);
    std::shared_ptr<RoutineNode> FindInList(const RoutineNode* node) const;

    std::shared_ptr<RoutineNode> first;
    int currentFrame = 0;
    float currentTime = 0.0f;
};

}  // namespace Zt::Framework
