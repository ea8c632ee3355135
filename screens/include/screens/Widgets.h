#pragma once
// Transitional: the headers this one was split into.
#include "screens/AnimationEvent.h"
#include "screens/BtnEnterEvent.h"
#include "screens/ButtonTouchHandler.h"
#include "screens/EventListener.h"
#include "screens/FlyIconAnim.h"
#include "screens/MorlenUIEventListener.h"
