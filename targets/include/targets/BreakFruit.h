#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "targets/AnimationPlayer.h"

// A simpler fruit that, once, turns its hidden pieces into loose bodies, blows them apart and removes them.
class BreakFruit : public AnimationPlayer {
  public:
    engine::Ref<engine::GameObject> parts;
    engine::Ref<engine::Transform> breakable;

    void Start() override;
    float hit(ShootResult*, ShootData*, int) override {
        Run();
        return 0;
    }
    float death(ShootResult*, ShootData*) override {
        Run();
        return 0;
    }
    void Run();
};
