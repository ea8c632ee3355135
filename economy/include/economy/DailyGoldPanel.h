#pragma once
// Transitional: the headers this one was split into.
#include "economy/DailyGoldAdController.h"
#include "economy/DailyGoldItemCtrl.h"
