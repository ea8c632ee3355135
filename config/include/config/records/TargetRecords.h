#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"
