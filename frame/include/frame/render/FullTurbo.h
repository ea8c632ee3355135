// Marks the turbo effect's object; it does nothing of its own.
#pragma once

#include "engine/Component.h"

class FullTurbo : public engine::Component {
  public:
    void Start() override {}
};
