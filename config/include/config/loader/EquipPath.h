#pragma once
// Transitional: the headers this one was split into.
#include "config/loader/ArmPath.h"
#include "config/loader/ArrowPath.h"
#include "config/loader/BowPath.h"
#include "config/loader/CrosshairPath.h"
#include "config/loader/EquipPathMap.h"
#include "config/loader/IEquipPath.h"
