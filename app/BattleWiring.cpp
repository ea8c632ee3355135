// The hooks of the battle mode.
#include "GameHookWiring.h"
#include "Wiring.h"

namespace host {

void AddBattleHooks(Services& s) {
    (void)s;
}

}  // namespace host
