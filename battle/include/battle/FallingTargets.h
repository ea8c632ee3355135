#pragma once
// Transitional: the headers this one was split into.
#include "battle/BreakDirection.h"
#include "battle/DropDownController.h"
#include "battle/DropDownTarget.h"
