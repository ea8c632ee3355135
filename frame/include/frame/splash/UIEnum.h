// The screen kinds announced on the "UI_OPEN" channel.
#pragma once

namespace tarnix {

enum class UIEnum { Splash = 0, Start = 1, Level = 2, Battle = 3, Failure = 4, Vectory = 5, Store = 6 };

}  // namespace tarnix
