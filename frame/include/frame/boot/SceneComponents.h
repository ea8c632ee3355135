// Small components of the scenes around the boot object.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"

namespace engine {
class Animation;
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

// The start's failure screen: its retry button closes the screen and tries the start again.
class StartFailurePanel : public engine::Component {
  public:
    engine::Button* btnRetry = nullptr;

    void Start() override;
    void OnRetry();

  private:
    engine::Connections retry_;
};

// The intro of a scene: the animation players under `mTrans` open together after `delayTime` seconds, with
// the opening sound.
class SceneLoadInitialize : public engine::Component {
  public:
    static constexpr int OpenSound = 171;
    static inline const std::string OpenClip = "open";

    engine::Transform* mTrans = nullptr;
    float delayTime = 1;

    // Collects the players under `mTrans` now; after the delay (scaled game time) plays sound 171 on an
    // effect channel and the clip "open" on each player still there.
    void PlayInitAni();
    // Plays every player under `t` with its own default clip at once.
    void PlayInitAni(engine::Transform& t);
};
