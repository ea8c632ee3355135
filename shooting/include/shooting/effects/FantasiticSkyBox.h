#pragma once

#include "engine/Component.h"

// A sky switch.
class FantasiticSkyBox : public engine::Component {
  public:
    void Start() override;
};
