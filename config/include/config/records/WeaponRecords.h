#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProArmCfg.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProCrosshairCfg.h"
