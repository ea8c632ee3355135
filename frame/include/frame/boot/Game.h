#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// Sends "ready" when the main scene's root is there.
class Game : public engine::Component {
  public:
    void Awake() override;
    // Instantiates the loaded root and sends "ready".
    void loadFinished(engine::GameObject* root);
};
