#pragma once

#include "engine/Component.h"

// Removes itself from its object when created.
class TestDrawGizmos : public engine::Component {
  public:
    void Awake() override;
};
