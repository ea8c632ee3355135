#pragma once
// Transitional: the headers this one was split into.
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"
