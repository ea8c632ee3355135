// What a new process starts with that the engine's reset leaves as it was: host plays in one benchmark
// process put it back before each start, so that a start plays as it does in a fresh process.
#pragma once

#include "engine/Random.h"
#include "screens/KpGameView.h"

namespace bench {

// The engine's random sequence as the process started it.
inline const engine::Random::State kProcessStartRandom = engine::Random::state();

inline void AsAtProcessStart() {
    engine::Random::setState(kProcessStartRandom);
    screens::KpGameView::ResetFace();
}

}  // namespace bench
