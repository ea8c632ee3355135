// Compiled alone with one BAD_YIELD_<case> defined: each case is a yield the game's scheduler does not
// understand, and must fail to compile on the routine's yield constraint (the test looks for its name).
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "frame/SchedulerRoutine.h"

using Zt::Framework::SchedulerRoutine;

SchedulerRoutine Bad() {
#if defined(BAD_YIELD_bool)
    co_yield true;
#elif defined(BAD_YIELD_double)
    co_yield 0.5;  // seconds are a float: 0.5f
#elif defined(BAD_YIELD_engine_seconds)
    co_yield engine::WaitForSeconds{1};
#elif defined(BAD_YIELD_engine_routine)
    co_yield engine::Routine();
#elif defined(BAD_YIELD_resource_request)
    co_yield engine::Resources::LoadAsync("Nothing/Here");
#else
#error "no case given"
#endif
}
