// The clip play the range match's fight words share.
#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

namespace battle::detail {

// Plays the clip and returns its length; 0 without it.
inline float PlayClip(engine::Animation* a, const std::string& name) {
    if (!a || !a->GetState(name)) return 0;
    a->Play(name);
    return a->GetClip(name)->length();
}

}  // namespace battle::detail
