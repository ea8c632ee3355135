#pragma once
// Transitional: the headers this one was split into.
#include "targets/TargetAudioPool.h"
#include "targets/TargetEffectObject.h"
#include "targets/TargetFx.h"
#include "targets/TargetRendererGather.h"
#include "targets/TargetShadow.h"
