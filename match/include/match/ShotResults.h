#pragma once
// Transitional: the headers this one was split into.
#include "match/FigureAniEventNew.h"
#include "match/UISettle.h"
#include "match/UIShootResult.h"
