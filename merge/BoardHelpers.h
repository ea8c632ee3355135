// The board pieces' shared steps: a sound through the one player and the merge scene's controller.
#pragma once

#include "frame/sound/ComAudio.h"
#include "merge/ComposeGameController.h"

namespace CompoundInterface {

namespace {
inline void Sound(AudioType t) {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(t);
}

inline ComposeGameController* Controller() {
    return ComposeGameController::Instance_noneCreate();
}
}  // namespace

}  // namespace CompoundInterface
