// A target that breaks apart physically instead of playing a death: a shell that gives way to parts flying
// apart.
#pragma once

#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DropDownController : public AnimationPlayer, public engine::CollisionReceiver {
  public:
    engine::Ref<engine::GameObject> partsOuterRoot, partsInnerRoot;
    std::map<engine::Transform*, engine::Vector3> mOrigPositions;
    std::map<engine::Transform*, engine::Quaternion> mOrigRotations;
    float explosionForce = 200;
    bool mIsOnGround = false;
    std::string dropDownSound;
    float displayTime = 2;
    bool hidePartOuterAndChild = true;

    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    void BreakApart();
};
