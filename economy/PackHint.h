// The store's hint clip, which the pack screens' sources share.
#pragma once

#include <string>

#include "engine/animation/Animation.h"

namespace economy::pack_hint {

inline const std::string kHintClip = "PurchaseSuccessAni";
// "PurchaseSuccessAni" on a hint, unless it plays already.
inline void PlayHint(const engine::Ref<engine::Animation>& ani) {
    if (ani && ani->GetState(kHintClip) && !ani->IsPlaying(kHintClip)) ani->Play(kHintClip);
}

}  // namespace economy::pack_hint
