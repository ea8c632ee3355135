#pragma once

#include "match/CountdownSettlement.h"
#include "match/FigureEvents.h"

// The count clips' events on the count panel's object.
class FigureAniEvent : public FigureEvents<CountdownSettlement> {};
