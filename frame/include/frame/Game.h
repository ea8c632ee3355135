// The delayed-call service: callbacks after a number of seconds of game time or once a condition holds.
// Its routines survive scene loads.
#pragma once

#include <functional>

#include "frame/PersistentSingleton.h"

namespace tarnix {

class Game : public PersistentSingleton<Game> {
  public:
    // The callback runs from a later frame, never inside the call, even for a delay of 0 or less.
    static engine::RoutineHandle DelayedCall(std::function<void()> callback, float delaySec);
    // The predicate is polled once per frame; the callback runs once, in the frame it held.
    static engine::RoutineHandle WaitCallUntil(std::function<bool()> predicate,
                                               std::function<void()> callback);
    // An empty handle, or one whose callback already ran, changes nothing.
    static void CancelCall(const engine::RoutineHandle& handle);

    void CallRoutine(std::function<void()> callback, float delaySec, engine::RoutineHandle& handle);
};

}  // namespace tarnix
