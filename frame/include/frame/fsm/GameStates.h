#pragma once
// Transitional: the headers this one was split into.
#include "frame/fsm/DeviceState.h"
#include "frame/fsm/GameState.h"
#include "frame/fsm/IDeviceState.h"
#include "frame/fsm/IGameState.h"
#include "frame/fsm/IInit.h"
#include "frame/fsm/LevelChanged.h"
#include "frame/fsm/StateParam.h"
