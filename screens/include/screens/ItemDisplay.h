#pragma once
// Transitional: the headers this one was split into.
#include "screens/AutoRotation.h"
#include "screens/DisplayManager.h"
