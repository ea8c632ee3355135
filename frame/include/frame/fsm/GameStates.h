// The states of the device and game-play machines, their parameters and their receivers.
#pragma once

#include <any>
#include <string>

namespace Zt::FSM {

enum class DeviceState { None = 1, GameLaunched = 2, GamePaused = 3, GameResume = 4, GameQuit = 5 };
enum class GameState {
    None = 1,
    Logined = 2,
    Logout = 3,
    MuteChanged = 4,
    LevelChanged = 5,
    Init = 6,
    ReLogIn = 7
};

template <class T>
struct StateParam {
    T prevGameState{};
    T NowGameState{};
    std::any obj;  // attached by the sender
};

// The scene being left and the scene being entered.
struct LevelChanged {
    std::string curLevel;
    std::string targetLevel;
};

class IDeviceState {
  public:
    virtual ~IDeviceState() = default;
    virtual void OnGameLaunched(StateParam<DeviceState>& param) = 0;
    virtual void OnPaused(StateParam<DeviceState>& param) = 0;
    virtual void OnResume(StateParam<DeviceState>& param) = 0;
    virtual void OnQuit(StateParam<DeviceState>& param) = 0;
};

class IGameState {
  public:
    virtual ~IGameState() = default;
    virtual void OnLogin(StateParam<GameState>& param) = 0;
    virtual void OnLevelChanged(StateParam<GameState>& param) = 0;
    virtual void OnMuteChanged(StateParam<GameState>& param) = 0;
};

class IInit {
  public:
    virtual ~IInit() = default;
    virtual void OnInitOk() = 0;
};

}  // namespace Zt::FSM
