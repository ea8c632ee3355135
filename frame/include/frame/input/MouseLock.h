// Keeps the pointer hidden: set again every frame, since other code may show it.
#pragma once

#include "engine/Component.h"

class MouseLock : public engine::Component {
  public:
    void Update() override;
};
