#pragma once
// Transitional: the headers this one was split into.
#include "config/Missing_Anim_Config.h"
#include "config/Target_Missing_Config.h"
