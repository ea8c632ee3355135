// The states of the game-play machine.
#pragma once

namespace Zt::FSM {

enum class GameState {
    None = 1,
    Logined = 2,
    Logout = 3,
    MuteChanged = 4,
    LevelChanged = 5,
    Init = 6,
    ReLogIn = 7
};

}  // namespace Zt::FSM
