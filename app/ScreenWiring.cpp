// The hooks of the screens.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddScreenHooks(Services& s) {
    (void)s;
}

}  // namespace host
