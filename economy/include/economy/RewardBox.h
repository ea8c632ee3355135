#pragma once
// Transitional: the headers this one was split into.
#include "economy/Prizes.h"
#include "economy/RewardBoxItem.h"
#include "economy/RewardBoxViwe.h"
#include "economy/RewardItemData.h"
