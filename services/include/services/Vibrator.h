#pragma once
// Transitional: the headers this one was split into.
#include "services/IVibrator.h"
#include "services/VibratorAndroid.h"
#include "services/VibratorDefault.h"
#include "services/VibratorManager.h"
