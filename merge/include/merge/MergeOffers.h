#pragma once
// Transitional: the headers this one was split into.
#include "merge/Free12WeaponCtrl.h"
#include "merge/FreeGunPanel.h"
