#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/physics/Collision.h"

// Swaps for its broken version on a click or a collision.
class IIIDB_Destroyer : public engine::Component, public engine::CollisionReceiver {
  public:
    bool OnCollision = true;
    bool OnMouseClick = true;
    std::string DestroyedBlueprint;
    bool destroyed = false;

    // A click on the object's collider (the touch path's ray test calls it).
    void OnMouseDown() {
        if (OnMouseClick) ToDestroy();
    }
    void OnCollisionEnter(const engine::Collision&) override {
        if (OnCollision) ToDestroy();
    }
    void ToDestroy();
};
