#pragma once
// Transitional: the headers this one was split into.
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
