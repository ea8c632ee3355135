// The shooting engine's part of the host: its records from the configuration (the arrow of the player's
// arrow id, the condition of the chosen field's challenge), the lottery's prize, the rig's named sounds, and
// the light-camera fit of the frame's shadow projector.
#pragma once

#include <string>

#include "config/records/ProArrowCfg.h"

namespace host {

struct Services;

// The arrow record of the id from the arrow table; the built-in arrow when the table has none.
Zt::Protobuf::ProArrowCfg ArrowRecordFor(int arrowId);
// The condition of the field's first challenge; empty when it has none.
std::string ChallengeConditionFor(int fieldId);
// Whether the field's stored lottery prize is a weapon, which the match shows at its start.
bool WeaponPrizeDue(int fieldId);
// Fills the shooting engine's hooks and the frame's light-camera fitter.
void AddShootingServices(Services& s);

}  // namespace host
