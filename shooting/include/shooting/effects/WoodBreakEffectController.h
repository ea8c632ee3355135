/*
 * Holds the pieces of a target with the original position and rotation of each, and breaks them
 * apart with a given force.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

// A wooden target breaking into pieces.
class WoodBreakEffectController : public engine::Component {
  public:
    // Keyed by address, so iterating this map does not follow child order; use pieces for that.
    std::map<engine::Transform*, engine::Vector3> mOrigPositions;
    std::map<engine::Transform*, engine::Quaternion> mOrigRotations;
    // The pieces in child order.
    std::vector<engine::Ref<engine::Transform>> pieces;

    static void WoodBreakEffect(float defaultForce, float pos_x, float pos_y, float pos_z, float woodScale);
    void Awake() override;
    void Explode(float force);
};
