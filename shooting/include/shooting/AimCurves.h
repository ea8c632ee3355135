#pragma once
// Transitional: the headers this one was split into.
#include "shooting/AimParamMgr.h"
#include "shooting/IAiming.h"
#include "shooting/InOutCubicAiming.h"
#include "shooting/LinearAiming.h"
