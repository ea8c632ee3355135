/*
 * Checks the three ways to run work on engine frames: delayed calls through Game, routines through
 * RoutineInvoker and the RoutineProvider object. Time passes when a test steps the application,
 * mostly in frames of 0.25 seconds, so the frame in which a call is due can be counted. The tests
 * differ most in what a scene change does: Game's calls survive it, while routines of
 * RoutineInvoker end there although their holder object lives on.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/Game.h"
#include "frame/RoutineInvoker.h"
#include "frame/RoutineProvider.h"

using engine::Application;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneManager;
using engine::Time;
using tarnix::Game;

namespace {

// The scenes build nothing; the tests need them just to have something to load.
void RegisterScenes() {
    SceneManager::Register("GameFirst", [](engine::Scene) {});
    SceneManager::Register("GameSecond", [](engine::Scene) {});
}

TEST(DelayedCalls, TimeScaleZeroHoldsTheCallUntilTwoScaledSecondsPassed) {
    Time::setTimeScale(0);
    int calls = 0;
    Game::DelayedCall([&] { ++calls; }, 2.0f);
    // At scale 0 these 25 seconds must not count. After that, seven steps make 1.75 scaled seconds
    // and the eighth completes the two.
    Application::StepFrames(100, 0.25f);
    EXPECT_EQ(calls, 0);
    Time::setTimeScale(1);
    Application::StepFrames(7, 0.25f);
    EXPECT_EQ(calls, 0);
    Application::Step(0.25f);
    EXPECT_EQ(calls, 1);
    Application::StepFrames(20, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCalls, ANonPositiveDelayStillRunsFromALaterFrame) {
    int calls = 0;
    Game::DelayedCall([&] { ++calls; }, 0.0f);
    Game::DelayedCall([&] { ++calls; }, -3.0f);
    // Neither call may run inside DelayedCall itself, so a caller can finish its own work first. A
    // negative delay acts like zero.
    EXPECT_EQ(calls, 0);
    Application::Step(0.25f);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCalls, CancelDropsThePendingCallAndIgnoresEmptyOrSpentHandles) {
    int cancelled = 0, spent = 0;
    RoutineHandle pending = Game::DelayedCall([&] { ++cancelled; }, 1.0f);
    RoutineHandle done = Game::DelayedCall([&] { ++spent; }, 0.25f);
    Application::Step(0.25f);
    ASSERT_EQ(spent, 1);

    // An empty handle, one whose call has run and a second cancel of the same call must all pass
    // quietly.
    Game::CancelCall(RoutineHandle());
    Game::CancelCall(done);
    Game::CancelCall(pending);
    Game::CancelCall(pending);
    Application::StepFrames(10, 0.25f);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(spent, 1);

    // The service itself goes on working.
    int later = 0;
    Game::DelayedCall([&] { ++later; }, 0.25f);
    Application::Step(0.25f);
    EXPECT_EQ(later, 1);
}

TEST(DelayedCalls, SurviveASceneChange) {
    RegisterScenes();
    SceneManager::LoadScene("GameFirst");
    int calls = 0;
    Game::DelayedCall([&] { ++calls; }, 0.5f);
    // Taken before the load, to show that the same object serves afterwards and that no new one
    // was made.
    Game* service = Game::instance();
    SceneManager::LoadScene("GameSecond");
    Application::StepFrames(2, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Game::instance(), service);
    EXPECT_TRUE(service->gameObject().IsPersistent());
}

TEST(DelayedCalls, WaitCallUntilPollsOncePerFrameAndCallsOnce) {
    int polls = 0, calls = 0;
    bool ready = false;
    Game::WaitCallUntil(
        [&] {
            ++polls;
            return ready;
        },
        [&] { ++calls; });
    Application::StepFrames(3, 0.25f);
    // One poll for each frame stepped, and none at the moment of the request.
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(calls, 0);
    ready = true;
    // The action runs in the same frame as the poll that finds the condition true, and the polling
    // ends with it.
    Application::Step(0.25f);
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(calls, 1);
    Application::StepFrames(3, 0.25f);
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCalls, InstanceFormWritesTheHandle) {
    int calls = 0;
    RoutineHandle handle;
    Game::instance()->CallRoutine([&] { ++calls; }, 0.25f, handle);
    // The handle is filled before CallRoutine returns, so it can be asked or cancelled at once.
    EXPECT_TRUE(handle.IsRunning());
    Application::Step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineInvoker, RoutinesStopAtTheNextSceneLoadMidWait) {
    RegisterScenes();
    bool finished = false;
    // The flag is a parameter and not a capture. A coroutine keeps its parameters, but captures
    // live in the lambda object, which is gone at the end of this statement while the routine
    // still waits.
    RoutineHandle h = tarnix::RoutineInvoker::Execute([](bool& done) -> Routine {
        co_yield engine::WaitForSeconds{1.0f};
        done = true;
    }(finished));
    ASSERT_TRUE(h.IsRunning());
    Application::Step(0.25f);
    // Loads with a quarter of the one-second wait done. The routine is ended by the load itself,
    // not by the next step.
    SceneManager::LoadScene("GameFirst");
    EXPECT_FALSE(h.IsRunning());
    Application::StepFrames(10, 0.25f);
    EXPECT_FALSE(finished);

    // The holder lives on and runs routines started after the load.
    tarnix::RoutineInvokerHolder* holder = tarnix::RoutineInvoker::GetHolder();
    EXPECT_EQ(holder->gameObject().name(), "ROUTINE_INVOKER_HOLDER");
    EXPECT_TRUE(holder->gameObject().IsPersistent());
    bool second = false;
    tarnix::RoutineInvoker::Execute([](bool& done) -> Routine {
        co_yield nullptr;
        done = true;
    }(second));
    Application::Step(0.25f);
    EXPECT_TRUE(second);
    EXPECT_EQ(tarnix::RoutineInvoker::GetHolder(), holder);
}

TEST(RoutineProvider, MovesUnderTheGlobalObjectAndSurvivesWithIt) {
    RegisterScenes();
    GameObject* global = GameObject::Create("Global");
    // The tag has to be in place before the first Instance(), because the provider looks for its
    // parent when it is made.
    global->setTag("Global");
    // The provider is a child of this object, so it outlives the scene load below just because its
    // parent does.
    engine::DontDestroyOnLoad(global);
    RoutineProvider* provider = RoutineProvider::Instance();
    EXPECT_EQ(provider->gameObject().name(), "_RoutineProvider");
    EXPECT_EQ(provider->transform().parent(), &global->transform());
    SceneManager::LoadScene("GameFirst");
    EXPECT_EQ(RoutineProvider::Instance(), provider);
}

TEST(RoutineProvider, StaysAtTheRootWithoutAGlobalObject) {
    RoutineProvider* provider = RoutineProvider::Instance();
    EXPECT_EQ(provider->transform().parent(), nullptr);
    // A second provider destroys its own object at once.
    GameObject* other = GameObject::Create("Other");
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // tell.
    engine::Ref<GameObject> otherRef(other);
    other->AddComponent<RoutineProvider>();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(RoutineProvider::Instance(), provider);
}

}  // namespace
