// The main-thread queue: each frame, after the other components' updates, it runs the actions queued since
// the last frame, then the delayed actions that are due by game time, then steps its routine scheduler.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/LiveSingleton.h"
#include "frame/RoutineScheduler.h"

namespace Zt::Util {

class LiveAsyncTask : public LiveSingleton<LiveAsyncTask> {
  public:
    using Action = std::function<void()>;

    // Callable from any thread.
    void QueueOnMainThread(Action action);
    void QueueOnMainThread(Action action, float delaySeconds);
    // The routine first runs at the next update. Null for an empty routine.
    std::shared_ptr<Framework::RoutineNode> addRoutine(Framework::SchedulerRoutine routine);

    void OnAwake() override;
    void Update() override;
    int ExecutionOrder() const override { return 1000000; }

  private:
    struct DelayedQueueItem {
        float time;
        Action action;
    };
    static void RunGuarded(const Action& action);

    std::atomic<float> mTime{0.0f};
    int _count = 0;
    std::unique_ptr<Framework::RoutineScheduler> scheduler;
    std::mutex _delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<DelayedQueueItem> _currentDelayed;
    std::mutex _actionsLock;
    std::vector<Action> _actions;
    std::vector<Action> _currentActions;
};

}  // namespace Zt::Util
