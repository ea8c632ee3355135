#pragma once
// Transitional: the headers this one was split into.
#include "battle/HornetController.h"
#include "battle/N2Controller.h"
