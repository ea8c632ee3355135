// Host wiring of the platform services: their settings from the environment, the ad-perception component,
// the purchase receiver and a store-bridge side over the engine's store stand-in. Reversible, so a test can
// run the host several times in one process.
#pragma once

#include "Transcript.h"

namespace host {

// Reads SKARNWELL_GAME_SERVER, SKARNWELL_GEO1, SKARNWELL_GEO2, SKARNWELL_EVENT_SERVER and
// SKARNWELL_USER_CENTER into the service settings; without them the services have no server and their
// requests fail at once. The transcript shows only whether each setting is set.
void WireServices(Transcript* transcript);
void UnwireServices();

// What the log-in button's purchase start calls: the store bridge's start.
void StartStorePurchases();

}  // namespace host
