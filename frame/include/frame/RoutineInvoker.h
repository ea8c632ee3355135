// Runs routines that end at the next completed scene load, wherever they stand.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "frame/RoutineInvokerHolder.h"

namespace tarnix {

class RoutineInvoker {
  public:
    static engine::RoutineHandle Execute(engine::Routine routine);
    static RoutineInvokerHolder* GetHolder();

  private:
    // Made on first use, and again should an engine restart have destroyed it.
    inline static engine::Ref<RoutineInvokerHolder> Holder;
};

}  // namespace tarnix
