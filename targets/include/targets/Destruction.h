// An object of target and prop blueprints that breaks into prepared chunks.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "targets/AnimationPlayer.h"

// Breaks into its chunks on a hit, on death, or on its own a while after its first frame.
class destruction : public AnimationPlayer {
  public:
    std::vector<engine::Ref<engine::GameObject>> Chunks, HidingObjs;
    float ExplosionForce = 200;
    float ChunksRotation = 20;
    bool DestroyAftertime = true;
    float time = 15;
    engine::Ref<engine::GameObject> FX;
    bool AutoDestroy = true;
    float AutoDestTime = 2;

    void Start() override;
    float hit(ShootResult*, ShootData*, int) override {
        Crushing();
        return time;
    }
    float death(ShootResult*, ShootData*) override {
        Crushing();
        return time;
    }
    void Crushing();
    // Shatters the object at the point (when it carries a shatter tool), cut toward its own position.
    void Shatter(engine::Vector3 point);
    bool crushed() const { return crushed_; }

  private:
    bool crushed_ = false;
};
