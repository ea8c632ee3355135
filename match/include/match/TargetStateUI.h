#pragma once
// Transitional: the headers this one was split into.
#include "match/TargetItemUI.h"
#include "match/TargetStateContrlUI.h"
