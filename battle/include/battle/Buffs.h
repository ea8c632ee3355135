#pragma once
// Transitional: the headers this one was split into.
#include "battle/AttackBuff.h"
#include "battle/BaseBuff.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "battle/CureBuff.h"
#include "battle/DodgeBuff.h"
#include "battle/DotBuff.h"
#include "battle/IceBuff.h"
#include "battle/InvincibleBuff.h"
#include "battle/MoveSpeedBuff.h"
