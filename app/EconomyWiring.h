// The economy's part of the composition root: its hooks (the stamina of the player record), the one receiver
// of store purchase updates, and the ad controller on an object of its own that lives across scenes.
#pragma once

#include "Wiring.h"

namespace host {

void AddEconomyServices(Services& services);

}  // namespace host
