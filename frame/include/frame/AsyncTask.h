// The one background worker: jobs run one at a time, in order, on its thread.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "frame/QueuePool.h"
#include "frame/Singleton.h"

namespace Zt::Util {

class AsyncTask {
  public:
    using Action = std::function<void()>;
    static constexpr int maxThreads = 1;
    static constexpr engine::ResetStage resetStage = engine::ResetStage::Threads;

    static AsyncTask* Instance() { return ::Singleton<AsyncTask>::Instance(); }

    // Accepts the job only while the worker is idle; a refused job is dropped and false returned.
    bool RunAsync(Action action);
    // Stops the worker and waits for it; later jobs are refused.
    void Quit();

    QueuePoolState State() const;
    // Waits until the jobs given so far have run, at most `limit`; true when the worker is idle.
    bool WaitIdle(std::chrono::milliseconds limit);
    // The worker of the running game, if one was made; null otherwise (it is never made here).
    static AsyncTask* Existing() { return ::Singleton<AsyncTask>::Existing(); }

  private:
    friend class ::Singleton<AsyncTask>;
    AsyncTask();
    void StartPool();
    static void work(Action action);

    std::array<std::unique_ptr<QueuePool<Action>>, maxThreads> container;
};

}  // namespace Zt::Util
