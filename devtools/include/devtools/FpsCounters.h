#pragma once
// Transitional: the headers this one was split into.
#include "devtools/DebugFps.h"
#include "devtools/FPSCtrl.h"
#include "devtools/HalfSecondCounter.h"
#include "devtools/ShootFps.h"
