#pragma once
// Transitional: the headers this one was split into.
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameMediator.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/ReloadMap.h"
