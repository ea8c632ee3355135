// A scene piece that breaks into falling pieces when it hits something fast enough.
#pragma once

#include "engine/Component.h"
#include "engine/physics/Collision.h"

namespace engine {
class Transform;
}  // namespace engine

class Fracture : public engine::Component, public engine::CollisionReceiver {
  public:
    engine::Transform* parts = nullptr;
    engine::Transform* breakable = nullptr;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
