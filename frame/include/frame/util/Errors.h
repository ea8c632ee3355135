#pragma once
// Transitional: the headers this one was split into.
#include "frame/util/ArgumentNullError.h"
#include "frame/util/ArgumentOutOfRangeError.h"
#include "frame/util/FormatError.h"
