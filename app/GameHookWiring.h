// Each game folder's part of the composition root: what fills its hooks in the game's hook set
// (Services::game). The shooting engine's and the economy's parts are in ShootingWiring.h and
// EconomyWiring.h.
#pragma once

#include <string>
#include <vector>

namespace host {

struct Services;

void AddTargetHooks(Services& s);
void AddScreenHooks(Services& s);
// Stores `group` as the player's test group before the start settles it; with features, the group is first
// added beside the shipped table. Returns the transcript's line about it.
std::string UseTestGroup(int group, const std::vector<int>& features);
void AddMatchHooks(Services& s);
void AddBattleHooks(Services& s);
void AddMergeHooks(Services& s);
void AddServiceHooks(Services& s);

// The headless host has no audio files: a named sound gets a headless clip under the sound folder when it is
// first needed, long for music and ambience, short for effects.
void RegisterHeadlessClip(const std::string& name);

}  // namespace host
