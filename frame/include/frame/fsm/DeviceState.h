// The states of the device machine.
#pragma once

namespace Zt::FSM {

enum class DeviceState { None = 1, GameLaunched = 2, GamePaused = 3, GameResume = 4, GameQuit = 5 };

}  // namespace Zt::FSM
