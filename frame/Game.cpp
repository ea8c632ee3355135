/*
 * Runs callbacks later as coroutines, either after a number of seconds or once a predicate holds.
 * The static calls start them on the shared instance, CallRoutine on the object it is called on,
 * and the returned handle is what CancelCall needs.
 */
#include "frame/Game.h"

namespace tarnix {

namespace {
// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle after the first wait.
engine::Routine DelayedCallRoutine(std::function<void()> callback, float delaySec) {
    co_yield engine::WaitForSeconds{delaySec};
    if (callback) callback();
}

engine::Routine CallUntilRoutine(std::function<bool()> predicate, std::function<void()> callback) {
    co_yield engine::WaitUntil{std::move(predicate)};
    if (callback) callback();
}
}  // namespace

engine::RoutineHandle Game::DelayedCall(std::function<void()> callback, float delaySec) {
    return instance()->StartCoroutine(DelayedCallRoutine(std::move(callback), delaySec));
}

engine::RoutineHandle Game::WaitCallUntil(std::function<bool()> predicate, std::function<void()> callback) {
    return instance()->StartCoroutine(CallUntilRoutine(std::move(predicate), std::move(callback)));
}

void Game::CancelCall(const engine::RoutineHandle& handle) {
    // Without a live service nothing of it is running: there is nothing to stop and nothing to make.
    if (handle && _instance) _instance->StopCoroutine(handle);
}

void Game::CallRoutine(std::function<void()> callback, float delaySec, engine::RoutineHandle& handle) {
    handle = StartCoroutine(DelayedCallRoutine(std::move(callback), delaySec));
}

}  // namespace tarnix
