// Keeps the developer components' registrations linked into programs that read blueprint files.
#pragma once

namespace devtools {
// Keeps the developer components' registrations linked into the host.
int LinkComponentTypes();
}  // namespace devtools
