#pragma once
// Transitional: the headers this one was split into.
#include "battle/BattleCoins.h"
#include "battle/PraBattleResultPanel.h"
#include "battle/WinOrLoseOfPractice.h"
