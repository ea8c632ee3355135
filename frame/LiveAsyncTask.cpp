/*
 * Brings work queued under locks to the frame update. Each Update runs the immediate actions, then
 * the delayed ones that are due, then the scheduler's routines.
 */
#include "frame/LiveAsyncTask.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace Zt::Util {

void LiveAsyncTask::OnAwake() {
    if (engine::GameObject* global = engine::GameObject::FindWithTag("Global"))
        transform().SetParent(&global->transform());
    mTime = engine::Time::time();
    scheduler = std::make_unique<Framework::RoutineScheduler>();
}

void LiveAsyncTask::QueueOnMainThread(Action action) {
    QueueOnMainThread(std::move(action), 0.0f);
}

void LiveAsyncTask::QueueOnMainThread(Action action, float delaySeconds) {
    // Delays up to 0.0001 seconds, negative ones included, count as immediate.
    if (delaySeconds > 0.0001f) {
        std::lock_guard<std::mutex> lock(_delayedLock);
        // The due time builds on the clock value stored by the last Update: at 10.0 with a delay
        // of 0.5, the action runs in the first Update at 10.5 or later.
        _delayed.push_back({mTime.load() + delaySeconds, std::move(action)});
    } else {
        std::lock_guard<std::mutex> lock(_actionsLock);
        _actions.push_back(std::move(action));
    }
}

std::shared_ptr<Framework::RoutineNode> LiveAsyncTask::addRoutine(Framework::SchedulerRoutine routine) {
    if (!routine.Valid()) return nullptr;
    // Covers a call made before OnAwake. The scheduler has no lock here, so add routines from the
    // thread that runs Update.
    if (!scheduler) scheduler = std::make_unique<Framework::RoutineScheduler>();
    return scheduler->AddRoutine(std::move(routine));
}

// One failing action is logged; the rest of the batch and the scheduler still run this frame.
void LiveAsyncTask::RunGuarded(const Action& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("LiveAsyncTask: a queued action failed with an unknown error");
    }
}

void LiveAsyncTask::Update() {
    mTime = engine::Time::time();
    {
        std::unique_lock<std::mutex> lock(_actionsLock);
        if (!_actions.empty()) {
            _currentActions.clear();
            _currentActions.swap(_actions);
            // The lock is released before anything runs, so an action may queue another without
            // deadlocking. The new one lands in the emptied _actions and waits for the next
            // Update.
            lock.unlock();
            for (const Action& a : _currentActions) RunGuarded(a);
            _currentActions.clear();
        }
    }
    {
        std::unique_lock<std::mutex> lock(_delayedLock);
        if (!_delayed.empty()) {
            const float now = mTime;
            _currentDelayed.clear();
            std::vector<DelayedQueueItem> waiting;
            // Due actions run in the order they were queued, not by due time: if 5.2 was queued
            // before 5.1 and both are due, 5.2 goes first.
            for (auto& item : _delayed) {
                if (item.time <= now)
                    _currentDelayed.push_back(std::move(item));
                else
                    waiting.push_back(std::move(item));
            }
            _delayed.swap(waiting);
            lock.unlock();
            for (const DelayedQueueItem& item : _currentDelayed) RunGuarded(item.action);
            _currentDelayed.clear();
        }
    }
    if (scheduler) scheduler->UpdateAllRoutines(engine::Time::frameCount(), engine::Time::time());
}

}  // namespace Zt::Util
