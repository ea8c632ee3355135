// The hooks of the merge mode.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddMergeHooks(Services& s) {
    (void)s;
}

}  // namespace host
