#pragma once
// Transitional: the headers this one was split into.
#include "match/GameCountDown.h"
#include "match/ScoreInfo.h"
#include "match/ShootResultSound.h"
