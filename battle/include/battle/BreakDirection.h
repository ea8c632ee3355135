#pragma once

#include "engine/Math.h"

// The direction a broken part flies: forward, some up and some to the side, fresh for each part.
engine::Vector3 BreakDirection(engine::Vector3 forward, engine::Vector3 up, engine::Vector3 left);
