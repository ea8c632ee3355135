// Each game folder's part of the composition root: what fills its hooks in the game's hook set
// (Services::game). The shooting engine's and the economy's parts are in ShootingWiring.h and
// EconomyWiring.h.
#pragma once

namespace host {

struct Services;

void AddTargetHooks(Services& s);
void AddScreenHooks(Services& s);
void AddMatchHooks(Services& s);
void AddBattleHooks(Services& s);
void AddMergeHooks(Services& s);
void AddServiceHooks(Services& s);

}  // namespace host
