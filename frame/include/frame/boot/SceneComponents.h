// Small components of the scenes around the boot object.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// Sends "ready" when the main scene's root is there.
class Game : public engine::Component {
  public:
    void Awake() override;
    // Instantiates the loaded root and sends "ready".
    void loadFinished(engine::GameObject* root);
};

// Loads the main scene's root at once, instantiates it and sends "ready".
class GameLoaded : public engine::Component {
  public:
    static inline const std::string RootPath = "UnPack/GameRootNew";
    void Awake() override;
};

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
