#pragma once

#include "engine/Component.h"

// The body part a collider of a ragdoll stands for.
class RagdollPart : public engine::Component {
  public:
    int index = 0;
};
