// Keeps the blueprint types of the battle mode in a static link.
#pragma once

namespace battle {
int LinkComponentTypes();
}  // namespace battle
