// The one analytics sink of the player state and the merge save.
#pragma once

#include "data/PlayerAnalytics.h"
#include "data/RecordingAnalytics.h"

namespace tarnix {

struct Analytics {
    // The one sink: DataHooks::analytics, or a RecordingAnalytics while none is installed.
    static PlayerAnalytics& Get();
    // The recording stand-in, or null while an analytics service is installed.
    static RecordingAnalytics* Recording();
    // A fresh recording stand-in (the engine's reset).
    static void Reset();
};

}  // namespace tarnix
