#pragma once
// Transitional: the headers this one was split into.
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenClock.h"
#include "screens/TweenScale.h"
#include "screens/TwinkleController.h"
