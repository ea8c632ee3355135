#pragma once
// Transitional: the headers this one was split into.
#include "match/Rec.h"
#include "match/RecMediator.h"
#include "match/RecView.h"
