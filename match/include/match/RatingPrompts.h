#pragma once
// Transitional: the headers this one was split into.
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
