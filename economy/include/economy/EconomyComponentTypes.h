// Keeps the economy's component registrations linked into programs that read blueprint files.
#pragma once

namespace economy {
int LinkComponentTypes();
}
