#pragma once
// Transitional: the headers this one was split into.
#include "battle/FloatDamageText.h"
#include "battle/LifebarManager.h"
