// Small pieces of target and prop blueprints: an object that breaks into prepared chunks, one that swaps for
// its broken version, and one that spins.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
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

// Spins about y at 100 degrees a second.
class Rotate : public engine::Component {
  public:
    float angle_x = 0, angle_y = 0, angle_z = 0;
    void Start() override;
    void Update() override;
};
