#pragma once

#include "engine/Component.h"

// Logs the cubic ease-in-out from 0.5 to 2 at five distances.
class EaseAimTest : public engine::Component {
  public:
    void Start() override;
};
