// The hooks of the target-range match.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddMatchHooks(Services& s) {
    (void)s;
}

}  // namespace host
