// The host is where the subsystems meet: it fills the hooks through which a lower subsystem reaches a higher
// one (the frame reaching the resource loader, the text table, the player state, ...).
#pragma once

namespace host {

// Installs every hook; idempotent.
void WireGame();
// Takes back what WireGame installed that belongs to one run (tests run the host several times).
void UnwireGame();

}  // namespace host
