// A developer run of a battle stage's first room without the screens: the rooms are drawn, the first room's
// scene loads, the waves come, the monsters walk their paths and attack, and scripted shots kill them.
#pragma once

#include <functional>
#include <string>

#include "config/records/ProTargetDataCfg.h"

namespace host {

// The target record of an id; null when there is none.
using TargetRecords = std::function<const Zt::Protobuf::ProTargetDataCfg*(int id)>;

// Runs for at most `maxSeconds` of game time; false when the room could not be run or was not cleared.
// Monsters take their bodies from `records`, or from the target table without them.
bool RunBattleTrial(int stageId, const std::function<void(const std::string&)>& line, float maxSeconds = 120,
                    const TargetRecords& records = nullptr);

}  // namespace host
