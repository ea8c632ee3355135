#pragma once
// Transitional: the headers this one was split into.
#include "battle/ReliveAdController.h"
#include "battle/ResurrectionPanel.h"
#include "battle/StrengthGainPanel.h"
