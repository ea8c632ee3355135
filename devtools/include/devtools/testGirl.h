#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}  // namespace engine

// Every 0.3 s: "leftFire" on layer 1 after 0.1 s, "rightFire" on layer 2 after 0.2 s.
class testGirl : public engine::Component {
  public:
    engine::Ref<engine::Animator> mainAnim, leftAnim, rightAnim;
    float step = 0.1f;
    void Update() override;

  private:
    float animDeltatime = 0;
};
