// Keeps the merge mode's component registrations linked into programs that read blueprint files.
#pragma once

namespace merge {
int LinkComponentTypes();
}
