// Keeps the shooting engine's component registrations linked into programs that load blueprint files.
#pragma once

namespace shooting {
int LinkComponentTypes();
}
