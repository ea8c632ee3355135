#pragma once
// Transitional: the headers this one was split into.
#include "battle/AwardRoomManager.h"
#include "battle/ItemBuffController.h"
#include "battle/ItemBuffTips.h"
#include "battle/ItemTips.h"
#include "battle/ItemTipsController.h"
