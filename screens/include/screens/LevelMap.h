#pragma once
// Transitional: the headers this one was split into.
#include "screens/ChallengeData.h"
#include "screens/ChallengeItem.h"
#include "screens/ChallengeManager.h"
#include "screens/ChallengePage.h"
#include "screens/ChallengeView.h"
#include "screens/ChartsPanel.h"
#include "screens/LevelKeyInfo.h"
#include "screens/LevelProgressInfo.h"
