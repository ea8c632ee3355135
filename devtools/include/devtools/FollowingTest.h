#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

// Keeps its target at the local offset the target had when this component was created.
class FollowingTest : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_target;
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Vector3 m_localTargetPosition{};
};
