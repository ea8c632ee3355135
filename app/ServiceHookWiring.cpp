// The hooks of the platform services.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddServiceHooks(Services& s) {
    (void)s;
}

}  // namespace host
