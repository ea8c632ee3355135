#pragma once
// Transitional: the headers this one was split into.
#include "battle/Fracture.h"
#include "battle/PropaneTank_Explode.h"
