// The fence of a room build that shakes when the player is hit.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animation;
}  // namespace engine

class FenceObstacleContrl : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAnimation;
    void Awake() override;
    void OnAttacked();
    void OnDie();
};
