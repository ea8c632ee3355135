#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Keeps a shadow object at its first world rotation: it follows its parent's position, never its turning.
class TargetShadow : public engine::Component {
  public:
    engine::Quaternion original_Rot;
    void Start() override;
    void LateUpdate() override;
};
