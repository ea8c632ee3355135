#pragma once
// Transitional: the headers this one was split into.
#include "data/GlobalConfig.h"
#include "data/PlayerConfig.h"
