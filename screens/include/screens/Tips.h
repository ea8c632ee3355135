#pragma once
// Transitional: the headers this one was split into.
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/UITips.h"
