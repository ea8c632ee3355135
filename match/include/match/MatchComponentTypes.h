// Keeps the match's blueprint types (the set-up and the views) in a static link.
#pragma once

int skarnwell_types_Shoot();

namespace match {
int LinkComponentTypes();
}  // namespace match
