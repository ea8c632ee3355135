#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

// Pushes its rigid body along z on the "Force" button; gravity comes on at the first collision; "Reset" puts
// it back where it started, gravity off.
class ForceTest : public engine::Component, public engine::CollisionReceiver {
  public:
    float force = 0;
    engine::ForceMode fm = engine::ForceMode::Force;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The two GUI buttons.
    void Force();
    void Reset();
    engine::Rigidbody* body() const { return mRigid.get(); }

  private:
    engine::Ref<engine::Rigidbody> mRigid;
    engine::Vector3 ori_pos{};
    engine::Quaternion ori_rotate = engine::Quaternion::identity();
};
