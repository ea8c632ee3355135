#pragma once
// Transitional: the headers this one was split into.
#include "frame/scene/BClone.h"
#include "frame/scene/Data.h"
#include "frame/scene/HostDistance.h"
#include "frame/scene/MaterialType.h"
#include "frame/scene/Producable.h"
#include "frame/scene/UvMapper.h"
