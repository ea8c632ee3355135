#pragma once
// Transitional: the headers this one was split into.
#include "match/BattleResultItem.h"
#include "match/BattleResultPanel.h"
#include "match/Results.h"
#include "match/WinOrLosePanel.h"
