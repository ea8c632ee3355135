#include "frame/AsyncTask.h"

#include "engine/Application.h"

namespace Zt::Util {

namespace {
// Stops the worker when the process ends without the app quitting, so no joinable thread outlives main.
struct WorkerStopAtExit {
    AsyncTask* task;
    ~WorkerStopAtExit() { task->Quit(); }
};
}  // namespace

AsyncTask::AsyncTask() {
    StartPool();
    engine::Application::AddQuitHook([this] { Quit(); });
    // A host restart brings the worker back when a quit stopped it.
    engine::Application::AddResetHook([this] {
        if (!container[0]->IsRunning()) StartPool();
    });
    static WorkerStopAtExit stopAtExit{this};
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
