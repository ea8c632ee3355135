#pragma once
// Transitional: the headers this one was split into.
#include "shooting/camera/CameraHelper.h"
#include "shooting/camera/CameraShakeEffect.h"
#include "shooting/camera/ShadowUtils.h"
