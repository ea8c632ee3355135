#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"

namespace engine {
class Button;
}  // namespace engine

// The start's failure screen: its retry button closes the screen and tries the start again.
class StartFailurePanel : public engine::Component {
  public:
    engine::Button* btnRetry = nullptr;

    void Start() override;
    void OnRetry();

  private:
    engine::Connections retry_;
};
