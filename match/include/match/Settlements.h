#pragma once
// Transitional: the headers this one was split into.
#include "match/CountdownSettlement.h"
#include "match/Crown.h"
#include "match/FigureAniEvent.h"
#include "match/LotteryBuff.h"
