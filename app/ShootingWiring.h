// The shooting engine's records from the configuration: the arrow of the player's arrow id and the condition
// of the chosen field's challenge.
#pragma once

#include <string>

#include "config/records/WeaponRecords.h"

namespace host {

struct Services;

// The arrow record of the id from the arrow table; the built-in arrow when the table has none.
Zt::Protobuf::ProArrowCfg ArrowRecordFor(int arrowId);
// The condition of the field's first challenge; empty when it has none.
std::string ChallengeConditionFor(int fieldId);
// Adds the two as the shooter's sources while the services are installed.
void AddShootingServices(Services& s);

}  // namespace host
