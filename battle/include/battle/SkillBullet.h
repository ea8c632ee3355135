#pragma once
// Transitional: the headers this one was split into.
#include "battle/SkillBulletController.h"
#include "battle/SkillBulletObj.h"
