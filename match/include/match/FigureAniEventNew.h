#pragma once

#include "match/FigureEvents.h"
#include "match/UISettle.h"

// The count clips' events on the gift panel's currency widget.
class FigureAniEventNew : public FigureEvents<UISettle> {};
