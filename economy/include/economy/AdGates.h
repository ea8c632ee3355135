#pragma once
// Transitional: the headers this one was split into.
#include "economy/AdController.h"
#include "economy/AdLoadUICtrl.h"
#include "economy/KPAdManager.h"
