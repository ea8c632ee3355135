// Clips of "Blueprints/AnimationClips/", from the engine's clip files.
#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"

class TargetClips {
  public:
    // Null for a clip that does not exist.
    static engine::AnimationClip* Load(const std::string& name);
};
