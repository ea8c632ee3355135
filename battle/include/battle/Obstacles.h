#pragma once
// Transitional: the headers this one was split into.
#include "battle/FenceObstacleContrl.h"
#include "battle/MissCollider.h"
#include "battle/ObstacleInfo.h"
