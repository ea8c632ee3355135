#pragma once
// Transitional: the headers this one was split into.
#include "battle/HpManager.h"
#include "battle/MeshItem.h"
#include "battle/PlayerHpBarCtrl.h"
