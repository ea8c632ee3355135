// Keeps the screens' component registrations linked into programs that read blueprint files.
#pragma once

namespace screens {
int LinkComponentTypes();
}
