#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "targets/AnimationPlayer.h"

// A prop that stops its animations and falls apart under gravity when hit or killed.
class ExplodSpreadEffect : public AnimationPlayer {
  public:
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    std::vector<engine::Ref<engine::Rigidbody>> ExtraBody;
    std::vector<engine::Ref<engine::Animation>> Anims;

    float hit(ShootResult*, ShootData*, int) override {
        FallDownEffect();
        return 10;
    }
    float death(ShootResult*, ShootData*) override {
        FallDownEffect();
        return 10;
    }
    void FallDownEffect();
};
