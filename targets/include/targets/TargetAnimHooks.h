#pragma once
// Transitional: the headers this one was split into.
#include "targets/TargetBaseAnimatorManager.h"
#include "targets/TargetEnterLocation.h"
#include "targets/TargetEventAnimClip.h"
#include "targets/TargetStateManager.h"
