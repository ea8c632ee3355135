#pragma once
// Transitional: the headers this one was split into.
#include "battle/UIRoom.h"
#include "battle/UIRoomManager.h"
