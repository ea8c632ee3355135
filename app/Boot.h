// The composition root of the start-up road: fills the hooks the frame declares with the configuration
// tables, the platform services and the economy, and lets the transcript follow the road.
#pragma once

#include "Transcript.h"

namespace host {

// Fills the core's factories and the boot hooks. With a transcript, every notification, every platform
// service call and the table report are printed too.
void WireStartup(Transcript* transcript);
// Clears what WireStartup set and the start-up state, so the road can run again in the same process.
void UnwireStartup();

}  // namespace host
