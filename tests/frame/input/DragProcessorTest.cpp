/*
 * Feeds queued touches to a DragProcessor and checks which start, dragging and end events reach
 * the log, and in which frame. A finger's queued changes take effect one per frame, so the number
 * of frames stepped decides how much of a script has been played. The switches, the events and
 * DragStartPos are static, while an open drag and its last position belong to the processor and
 * outlast ClearAll. The last test covers ResultEvent on its own, without touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DragFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "frame/input/DragProcessor.h"
#include "frame/input/ResultEvent.h"

namespace dragtest {
namespace {

using engine::Input;
using Events = std::vector<DragEvent>;

// A finger lifted and a finger taken away by the system end the drag alike: the finger is still counted in
// the frame it leaves, so the drag reports that frame's position before it ends.
TEST_F(DragTest, DragStartsMovesAndEndsWithTheLastPosition) {
    struct Case {
        const char* name;
        std::function<void()> finish;
    };
    const Case cases[] = {
        {"lifted",
         [] {
             Input::TouchUp(0, {50, 60});
         }},
        {"canceled", [] { Input::TouchCancel(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and switches are static, so the previous case's handlers would log a second time
        // without this.
        DragProcessor::ClearAll();
        log.clear();
        auto* processor = AddProcessor();
        BindLog();
        DragProcessor::IsActivated = true;
        // A value that is neither the expected start nor zero, so an end handler that never ran is
        // told apart from one that saw a cleared position.
        Vector3 startSeenAtEnd{-1, -1, -1};
        bound += DragProcessor::OnDragEnd.Add([&](Vector3) {
            startSeenAtEnd = DragProcessor::DragStartPos;
            return MoveEndStatus::None;
        });

        Input::TouchDown(0, {10, 20});
        Input::TouchMove(0, {30, 40});
        Input::TouchMove(0, {50, 60});
        Step(3);
        EXPECT_EQ(log, (Events{S(10, 20), D(30, 40), D(50, 60)}));
        EXPECT_EQ(DragProcessor::DragStartPos, Vector3(10, 20, 0));

        c.finish();
        // The finger still counts here, so (50, 60) is reported again; the end follows one frame
        // later, when the count is zero.
        EXPECT_EQ(Frames(), (Events{D(50, 60)}));
        EXPECT_EQ(Frames(), (Events{E(50, 60)}));
        EXPECT_EQ(startSeenAtEnd, Vector3(10, 20, 0)) << "the end handler still sees where the drag began";
        // Cleared after the end handlers have run, not before.
        EXPECT_EQ(DragProcessor::DragStartPos, Vector3::zero());
        EXPECT_EQ(Frames(3), Events{});

        engine::DestroyImmediate(&processor->gameObject());
    }
}

TEST_F(DragTest, SwitchesDecideWhetherATouchStartsADrag) {
    struct Case {
        bool watch, allowMove, activated, starts;
    };
    // The starts column equals !watch && (allowMove || activated): either switch alone is enough,
    // and watch mode overrides both.
    const Case cases[] = {
        {false, false, false, false}, {false, false, true, true}, {false, true, false, true},
        {false, true, true, true},    {true, false, true, false}, {true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("watch " + std::to_string(c.watch) + " allowMove " + std::to_string(c.allowMove) +
                     " activated " + std::to_string(c.activated));
        DragProcessor::ClearAll();
        log.clear();
        auto* processor = AddProcessor();
        BindLog();
        DragProcessor::IsWatchMode = c.watch;
        DragProcessor::allowMoveInShoot = c.allowMove;
        DragProcessor::IsActivated = c.activated;

        Input::TouchDown(0, {5, 6});
        Step();
        EXPECT_EQ(log, c.starts ? Events{S(5, 6)} : Events{});
        EXPECT_EQ(DragProcessor::DragStartPos, c.starts ? Vector3(5, 6, 0) : Vector3::zero());

        Input::TouchUp(0, {5, 6});
        Step(2);
        // With allowMove alone the drag is still open at this point; a new processor per case
        // keeps it from leaking into the next one.
        engine::DestroyImmediate(&processor->gameObject());
    }
}

// A touch that began while the processor was not looking does not start a drag later.
TEST_F(DragTest, OnlyATouchThatBeginsInAWatchedFrameStartsADrag) {
    AddProcessor();
    BindLog();
    Input::TouchDown(0, {1, 1});
    Step();
    DragProcessor::IsActivated = true;
    Input::TouchMove(0, {2, 2});
    EXPECT_EQ(Frames(3), Events{});
}

TEST_F(DragTest, WatchModeRaisesNothingAndLeavesTheOpenDragAsItWas) {
    AddProcessor();
    BindLog();
    DragProcessor::IsActivated = true;
    Input::TouchDown(0, {1, 1});
    Input::TouchMove(0, {2, 2});
    Step(2);

    // From here the changes to (3, 3) are played but not taken up by the processor, which keeps
    // (2, 2) as its last position.
    DragProcessor::IsWatchMode = true;
    Input::TouchMove(0, {3, 3});
    Input::TouchUp(0, {3, 3});
    Input::TouchDown(1, {7, 7});
    EXPECT_EQ(Frames(4), Events{});
    // The second finger has to be gone too, since a finger still down would keep the drag from
    // ending below.
    Input::TouchUp(1, {7, 7});
    Step(2);

    DragProcessor::IsWatchMode = false;
    EXPECT_EQ(Frames(), (Events{E(2, 2)}));
}

TEST_F(DragTest, MoveInShootKeepsTheDragOpenUntilDraggingIsOnAgain) {
    AddProcessor();
    BindLog();
    DragProcessor::allowMoveInShoot = true;
    Input::TouchDown(0, {1, 1});
    Input::TouchMove(0, {2, 2});
    Input::TouchUp(0, {2, 2});
    // Start, move and lift take three frames; the other three are silent because the end waits for
    // IsActivated, though no finger is left.
    EXPECT_EQ(Frames(6), (Events{S(1, 1), D(2, 2), D(2, 2)}));

    DragProcessor::IsActivated = true;
    EXPECT_EQ(Frames(), (Events{E(2, 2)}));
}

TEST_F(DragTest, SwitchingDraggingOffFreezesAnOpenDrag) {
    AddProcessor();
    BindLog();
    DragProcessor::IsActivated = true;
    Input::TouchDown(0, {1, 1});
    Input::TouchMove(0, {2, 2});
    Step(2);

    DragProcessor::IsActivated = false;
    Input::TouchMove(0, {3, 3});
    Input::TouchUp(0, {3, 3});
    EXPECT_EQ(Frames(4), Events{});

    DragProcessor::IsActivated = true;
    EXPECT_EQ(Frames(), (Events{E(2, 2)}));
}

// The drag follows the first touch; a second finger neither restarts it nor ends it.
TEST_F(DragTest, DragFollowsTheFirstTouchAndEndsWhenNoFingerIsLeft) {
    AddProcessor();
    BindLog();
    DragProcessor::IsActivated = true;
    Input::TouchDown(0, {1, 1});
    Step();
    Input::TouchDown(1, {9, 9});
    Input::TouchUp(0, {1, 1});
    Input::TouchMove(1, {8, 8});
    Input::TouchUp(1, {8, 8});
    // Frame by frame: finger 0 lifts as finger 1 lands, giving (1, 1); then finger 1 is the first
    // touch, moves to (8, 8) and lifts there; the fourth frame has no finger and ends the drag;
    // the fifth is silent.
    EXPECT_EQ(Frames(5), (Events{D(1, 1), D(8, 8), D(8, 8), E(8, 8)}));
}

// The processor keeps its position while nothing listens, so handlers bound later get the true end.
TEST_F(DragTest, ClearAllDropsHandlersAndSwitchesButNotTheOpenDrag) {
    AddProcessor();
    BindLog();
    DragProcessor::IsActivated = true;
    DragProcessor::allowMoveInShoot = true;
    Input::TouchDown(0, {1, 1});
    Step();

    DragProcessor::ClearAll();
    EXPECT_TRUE(DragProcessor::OnDragStart.empty());
    EXPECT_TRUE(DragProcessor::OnDragging.empty());
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_FALSE(DragProcessor::allowMoveInShoot);
    EXPECT_EQ(DragProcessor::DragStartPos, Vector3::zero());

    DragProcessor::IsActivated = true;
    Input::TouchMove(0, {4, 4});
    Input::TouchUp(0, {4, 4});
    // Plays the move and the lift with no handlers bound; the end falls in the next frame, after
    // BindLog.
    Step(2);
    BindLog();
    EXPECT_EQ(Frames(), (Events{E(4, 4)}));
}

TEST_F(DragTest, EngineRestartPutsTheSwitchesAndEventsBack) {
    BindLog();
    // No processor is needed, as the state under test is static; it is moved off its defaults
    // first.
    DragProcessor::IsActivated = DragProcessor::IsWatchMode = DragProcessor::allowMoveInShoot = true;
    DragProcessor::DragStartPos = {1, 2, 0};
    DragProcessor::SimuInput = std::make_shared<Zt::Util::SimuInputSource>();

    engine::Application::Reset();
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_FALSE(DragProcessor::IsWatchMode);
    EXPECT_FALSE(DragProcessor::allowMoveInShoot);
    EXPECT_EQ(DragProcessor::DragStartPos, Vector3::zero());
    EXPECT_EQ(DragProcessor::SimuInput, nullptr);
    EXPECT_TRUE(DragProcessor::OnDragStart.empty());
    EXPECT_TRUE(DragProcessor::OnDragging.empty());
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
}

TEST(ResultEventTest, GivesTheLastResultAndSkipsHandlersRemovedMeanwhile) {
    Zt::Util::ResultEvent<MoveEndStatus, int> ev;
    EXPECT_EQ(ev.Invoke(1), MoveEndStatus::None);

    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference and disconnects it while
    // the event is being raised.
    engine::Connection second;
    auto first = ev.Add([&](int v) {
        calls.push_back(v);
        second.disconnect();
        return MoveEndStatus::Loosing;
    });
    second = ev.Add([&](int v) {
        calls.push_back(-v);
        return MoveEndStatus::Canceling;
    });
    // The first handler removes the second before its turn, so -3 is not recorded and the first
    // result stands.
    EXPECT_EQ(ev.Invoke(3), MoveEndStatus::Loosing);
    EXPECT_EQ(calls, std::vector<int>{3});

    auto third = ev.Add([](int) { return MoveEndStatus::Canceling; });
    EXPECT_EQ(ev.Invoke(4), MoveEndStatus::Canceling);
    // First and third are left; the third ran last, so its status was the one returned.
    EXPECT_EQ(ev.size(), 2u);
}

}  // namespace
}  // namespace dragtest
