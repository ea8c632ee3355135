#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"

namespace engine {
class Button;
}  // namespace engine

// The old main panel: its login button opens the next panel and closes this one.
class GameMainPanel : public engine::Component {
  public:
    engine::Button* btnLogin = nullptr;
    engine::GameObject* praMainPanel = nullptr;
    engine::GameObject* FX = nullptr;
    engine::Ref<engine::GameObject> goFx;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnLogin();

  private:
    engine::Connections login_;
};
