// The hooks of the targets and fields.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddTargetHooks(Services& s) {
    (void)s;
}

}  // namespace host
