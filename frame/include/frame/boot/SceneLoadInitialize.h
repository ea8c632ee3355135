#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Transform;
}  // namespace engine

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
