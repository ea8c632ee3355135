#pragma once

#include "engine/Component.h"

// A bow model spinning on a display stand.
class RotateBow : public engine::Component {
  public:
    float speed = 30;
    void Update() override;
};
