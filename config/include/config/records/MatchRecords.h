#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProBtnRec.h"
#include "config/records/ProMatch.h"
#include "config/records/ProMatchBegin.h"
#include "config/records/ProMatch_HalfPrecision.h"
#include "config/records/ProRecord.h"
#include "config/records/ProRoundBegin.h"
#include "config/records/ProTMove.h"
#include "config/records/ProTMove_Half.h"
#include "config/records/ProTouch.h"
#include "config/records/ProVec2.h"
#include "config/records/ProVec3.h"
