// Keeps the blueprint types of the targets in a static link.
#pragma once

int skarnwell_types_TargetController();

namespace targets {
int LinkComponentTypes();
int LinkFieldPluginTypes();
}  // namespace targets
