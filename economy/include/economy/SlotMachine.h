#pragma once
// Transitional: the headers this one was split into.
#include "economy/SlotMachineItem.h"
#include "economy/SlotMachineReward.h"
#include "economy/SlotMachineView.h"
