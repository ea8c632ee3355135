/*
 * Drives two state machines with recording receivers and checks which callbacks run, in what
 * order, and what they see. DeviceLog and GameLog turn each callback into a string, so one vector
 * comparison covers both order and count. The device test owns its machine, while the scene tests
 * share the GamePlayFSM singleton and call Reset at both ends. Without that, scene names and
 * pointers to local receivers could carry over into the next test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"

using namespace Zt::FSM;

namespace {
struct DeviceLog : IDeviceState {
    std::vector<std::string> calls;
    static std::string Name(DeviceState s) { return std::to_string(static_cast<int>(s)); }
    void Add(const char* what, StateParam<DeviceState>& p) {
        // Enum values are printed as numbers, previous state first, so a pause that follows state
        // 1 reads "paused 1->3".
        calls.push_back(std::string(what) + " " + Name(p.prevGameState) + "->" + Name(p.NowGameState));
    }
    void OnGameLaunched(StateParam<DeviceState>& p) override { Add("launched", p); }
    void OnPaused(StateParam<DeviceState>& p) override { Add("paused", p); }
    void OnResume(StateParam<DeviceState>& p) override { Add("resume", p); }
    void OnQuit(StateParam<DeviceState>& p) override { Add("quit", p); }
};

struct GameLog : IGameState {
    std::vector<std::string> calls;
    bool fail = false;
    void OnLogin(StateParam<GameState>&) override { calls.push_back("login"); }
    void OnMuteChanged(StateParam<GameState>&) override { calls.push_back("mute"); }
    void OnLevelChanged(StateParam<GameState>&) override {
        // Reads the scene from the singleton during the call, which shows whether the names had
        // already moved when this receiver ran.
        calls.push_back("level cur=" + GamePlayFSM::Instance().CurScene());
        if (fail) throw std::runtime_error("receiver failed");
    }
};
}  // namespace

TEST(DeviceStateMachine, PauseThenResumeCarriesThePreviousStates) {
    DeviceFSM fsm;
    DeviceLog a, b;
    fsm.registerStateReceiver(&a);
    fsm.registerStateReceiver(nullptr);
    fsm.registerStateReceiver(&b);
    fsm.registerStateReceiver(&a);  // twice: called twice
    fsm.handleStateChg(DeviceState::GamePaused);
    fsm.handleStateChg(DeviceState::GameResume);
    fsm.handleStateChg(DeviceState::None);  // calls nobody
    // A new machine starts in state 1, and the second change starts from 3, where the first one
    // ended.
    EXPECT_EQ(a.calls,
              (std::vector<std::string>{"paused 1->3", "paused 1->3", "resume 3->4", "resume 3->4"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"paused 1->3", "resume 3->4"}));
    // None reaches no receiver but still becomes the current state.
    EXPECT_EQ(fsm.NowState(), DeviceState::None);
}

TEST(GamePlayStateMachine, LevelChangeMovesSceneNamesAfterTheFirstReceiver) {
    GamePlayFSM& fsm = GamePlayFSM::Instance();
    fsm.Reset();
    StateParam<GameState> p;
    p.obj = LevelChanged{"Splash", "Game"};
    fsm.handleStateChg(p, GameState::LevelChanged);  // no receivers: names stay
    EXPECT_EQ(fsm.CurScene(), "Splash");
    EXPECT_EQ(p.NowGameState, GameState::LevelChanged);
    EXPECT_EQ(p.prevGameState, GameState::None);

    GameLog first, second;
    fsm.registerStateReceiver(&first);
    fsm.registerStateReceiver(&second);
    fsm.handleStateChg(p, GameState::LevelChanged);
    EXPECT_EQ(first.calls, std::vector<std::string>{"level cur=Splash"});
    // The names move between the two calls: the first receiver still sees "Splash", the second
    // already "Game".
    EXPECT_EQ(second.calls, std::vector<std::string>{"level cur=Game"});
    EXPECT_EQ(fsm.LastScene(), "Splash");
    EXPECT_EQ(fsm.CurScene(), "Game");

    StateParam<GameState> mute;
    fsm.handleStateChg(mute, GameState::MuteChanged);
    EXPECT_EQ(first.calls.back(), "mute");
    EXPECT_EQ(fsm.CurScene(), "Game");
    // The parameter object is new here, so the previous state comes from the machine itself.
    EXPECT_EQ(mute.prevGameState, GameState::LevelChanged);
    fsm.Reset();
}

TEST(GamePlayStateMachine, AFailingReceiverStopsThePass) {
    GamePlayFSM& fsm = GamePlayFSM::Instance();
    fsm.Reset();
    GameLog bad, after;
    bad.fail = true;
    fsm.registerStateReceiver(&bad);
    fsm.registerStateReceiver(&after);
    StateParam<GameState> p;
    p.obj = LevelChanged{"Splash", "Field"};
    EXPECT_THROW(fsm.handleStateChg(p, GameState::LevelChanged), std::runtime_error);
    // The exception leaves handleStateChg before the names move and before the second receiver is
    // called, so both checks hold together.
    EXPECT_TRUE(after.calls.empty());
    EXPECT_EQ(fsm.CurScene(), "Splash");
    fsm.Reset();
}
