#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProRoundFactorGCfg.h"
