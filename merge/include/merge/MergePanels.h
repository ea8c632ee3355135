#pragma once
// Transitional: the headers this one was split into.
#include "merge/BattleResultPanelMerge.h"
#include "merge/CommentPanel.h"
#include "merge/CompoundGuideCtrl.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/ShowRewardedAd.h"
#include "merge/SignInPanel.h"
#include "merge/SpeedPanel.h"
#include "merge/TouchHelp.h"
#include "merge/UnlockPanel.h"
