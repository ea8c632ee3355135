#pragma once
// Transitional: the headers this one was split into.
#include "match/CountDownPanel.h"
#include "match/CountDownStart.h"
