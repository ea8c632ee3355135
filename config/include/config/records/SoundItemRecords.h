#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProChallengeData.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProSoundCfg.h"
