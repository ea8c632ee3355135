// The clip the tip pop-up and the floating alert both play.
#pragma once

#include "engine/animation/Animation.h"
#include "frame/scene/HostAnimUtility.h"

namespace screens::TipsClip {

inline const char* const kTipsClip = "TipsAnimation";

inline bool Playing(engine::Animation* a) {
    return a && a->IsPlaying(kTipsClip);
}

inline void PlayTipClip(engine::Animation* a) {
    if (!a) return;
    HostAnimUtility::SetSpeed(a, kTipsClip, 0.3f);
    HostAnimUtility::SafePlay(a, kTipsClip);
}

}  // namespace screens::TipsClip
