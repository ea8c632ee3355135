// Keeps the match's blueprint types (the set-up and the views) in a static link.
#pragma once

int skarnwell_types_Shoot();
int skarnwell_types_ResultPanels();
int skarnwell_types_Settlements();
int skarnwell_types_WinSettle();
int skarnwell_types_CountDown();

namespace match {
int LinkComponentTypes();
}  // namespace match
