#pragma once
// Transitional: the headers this one was split into.
#include "shooting/effects/AnimatSoundEvent.h"
#include "shooting/effects/AnimatorEvent.h"
#include "shooting/effects/Explosion.h"
#include "shooting/effects/FPSParticleSystemScaler.h"
#include "shooting/effects/FantasiticSkyBox.h"
#include "shooting/effects/MirrorReflection.h"
#include "shooting/effects/WindEffect.h"
#include "shooting/effects/WoodBreakEffectController.h"
