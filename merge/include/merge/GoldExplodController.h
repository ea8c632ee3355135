#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace CompoundInterface {

// Puts the coin-burst collider on the ground plane under where the scene placed it.
class GoldExplodController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goldCollison;
    engine::Vector3 mPos{};
    void Awake() override;
    void Start() override;
};

}  // namespace CompoundInterface
