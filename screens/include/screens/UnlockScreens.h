#pragma once
// Transitional: the headers this one was split into.
#include "screens/UnlockItem.h"
#include "screens/UnlockLevelInfo.h"
#include "screens/UnlockPanel.h"
#include "screens/UnlockPanel3D.h"
#include "screens/UnlockProgressInfo.h"
#include "screens/WeaponUnlockInfo3D.h"
