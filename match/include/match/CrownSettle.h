#pragma once
// Transitional: the headers this one was split into.
#include "match/Crown.h"
#include "match/CrownAccessInfo.h"
#include "match/CrownSettlementPanel.h"
