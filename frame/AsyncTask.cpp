#include "frame/AsyncTask.h"

#include "engine/Application.h"

namespace Zt::Util {

namespace {
// Stops the worker when the process ends without the app quitting, so no joinable thread outlives main.
struct WorkerStopAtExit {
    ~WorkerStopAtExit() {
        if (AsyncTask* task = ::Singleton<AsyncTask>::Existing()) task->Quit();
    }
};
}  // namespace

AsyncTask::AsyncTask() {
    StartPool();
    // Once for the process: the quit stops whichever worker is there then. The engine's reset drops the
    // worker (waiting for its job) before anything its job reaches goes; the next use starts a new one.
    static bool hooked = [] {
        engine::Application::AddQuitHook([] {
            if (AsyncTask* task = ::Singleton<AsyncTask>::Existing()) task->Quit();
        });
        return true;
    }();
    (void)hooked;
    static WorkerStopAtExit stopAtExit;
}

void AsyncTask::StartPool() {
    container[0] = std::make_unique<QueuePool<Action>>(&AsyncTask::work);
}

bool AsyncTask::RunAsync(Action action) {
    // An empty job would be taken for the stop marker and leave the worker marked busy for good.
    if (!action) return false;
    if (container[0]->State() != QueuePoolState::Eagering) return false;
    container[0]->Enqueue(std::move(action));
    return true;
}

void AsyncTask::Quit() {
    if (container[0]->IsRunning()) container[0]->QuitQueuePool();
}

bool AsyncTask::WaitIdle(std::chrono::milliseconds limit) {
    return container[0]->WaitIdle(limit);
}

QueuePoolState AsyncTask::State() const {
    return container[0]->State();
}

void AsyncTask::work(Action action) {
    try {
        action();
    } catch (...) {
        // Jobs swallow their failures.
    }
}

}  // namespace Zt::Util
