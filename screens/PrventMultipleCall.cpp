/*
 * Answers false to the first entry and true while the status is Running.
 */
#include "screens/PrventMultipleCall.h"

namespace screens {

bool PrventMultipleCall::entry() {
    if (_status == RunningStatus::Running) return true;
    _status = RunningStatus::Running;
    return false;
}

}  // namespace screens
