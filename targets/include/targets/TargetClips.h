// Clips of "Blueprints/AnimationClips/": a clip file is a blueprint whose root carries a `ClipFile` with the
// clip's length and wrap; the first load turns it into the engine clip registered under the same path.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

class ClipFile : public engine::Component {
  public:
    float length = 1;
    bool loop = false;
};

class TargetClips {
  public:
    // Null for a clip that does not exist.
    static engine::AnimationClip* Load(const std::string& name);
};
