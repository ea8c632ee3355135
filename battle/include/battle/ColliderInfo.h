#pragma once

#include "battle/ZombieBeAttackContrl.h"
#include "engine/Component.h"

// The body-part tag of a zombie's collider.
class ColliderInfo : public engine::Component {
  public:
    ZombieBeAttackContrl::ColliderTag mCollider = ZombieBeAttackContrl::ColliderTag::Max;
};
