#pragma once
// Transitional: the headers this one was split into.
#include "match/AwardInfo.h"
#include "match/GameWinSettle.h"
#include "match/SettleAniCtrl.h"
#include "match/Settlement.h"
