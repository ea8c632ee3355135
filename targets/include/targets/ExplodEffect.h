#pragma once
// Transitional: the headers this one was split into.
#include "targets/ExplodSpreadEffect.h"
#include "targets/RagdollPart.h"
#include "targets/RagdollRig.h"
#include "targets/TargetExplodEffect.h"
