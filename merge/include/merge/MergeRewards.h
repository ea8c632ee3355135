#pragma once
// Transitional: the headers this one was split into.
#include "merge/AirDrop.h"
#include "merge/AirDropPanel.h"
#include "merge/LevelUpPanel.h"
#include "merge/MissionPanel.h"
#include "merge/PlayerLevelPanel.h"
#include "merge/RewardPanel.h"
#include "merge/TimePropPanel.h"
