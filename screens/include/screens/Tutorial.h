#pragma once
// Transitional: the headers this one was split into.
#include "screens/NewGuidance.h"
#include "screens/TutorialPanel.h"
