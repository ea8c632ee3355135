#include <gtest/gtest.h>

#include <vector>

#include "DragFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "frame/input/InputManager.h"

namespace dragtest {
namespace {

using engine::Input;
using Zt::Util::InputManager;
using Events = std::vector<DragEvent>;

class InputManagerTest : public DragTest {
  protected:
    void Bind(InputManager* m, bool withDragging = true) {
        InputManager::MoveHandler dragging;
        if (withDragging) dragging = [this](Vector3 p) { OnDragging(p); };
        m->SetEvent([this](Vector3 p) { OnStart(p); }, dragging, [this](Vector3 p) { return OnEnd(p); });
    }
    static void ExpectBound(std::size_t start, std::size_t dragging, std::size_t end) {
        EXPECT_EQ(DragProcessor::OnDragStart.size(), start);
        EXPECT_EQ(DragProcessor::OnDragging.size(), dragging);
        EXPECT_EQ(DragProcessor::OnDragEnd.size(), end);
    }
};

TEST_F(InputManagerTest, SetEventSwitchesDraggingOnAndBindsTheHandlersThatAreSet) {
    auto* m = AddProcessor<InputManager>();
    Bind(m, false);
    EXPECT_TRUE(DragProcessor::IsActivated);
    ExpectBound(1, 0, 1);

    Input::Drag({1, 1}, {3, 3}, 1);
    EXPECT_EQ(Frames(4), (Events{S(1, 1), E(3, 3)}));
    EXPECT_EQ(DragProcessor::OnDragEnd.Invoke({}), MoveEndStatus::Loosing)
        << "the end handler's status comes back";
}

TEST_F(InputManagerTest, SetEventAgainReplacesTheBindings) {
    auto* m = AddProcessor<InputManager>();
    int firstCalls = 0;
    m->SetEvent([&](Vector3) { ++firstCalls; }, [&](Vector3) { ++firstCalls; },
                [&](Vector3) { return ++firstCalls, MoveEndStatus::None; });
    Bind(m);
    Bind(m);
    ExpectBound(1, 1, 1);

    Input::Tap({2, 2});
    EXPECT_EQ(Frames(3), (Events{S(2, 2), D(2, 2), E(2, 2)}));
    EXPECT_EQ(firstCalls, 0);
}

TEST_F(InputManagerTest, ClearSwitchesDraggingOffAndUnbindsOnlyItsOwnHandlers) {
    auto* m = AddProcessor<InputManager>();
    int othersCalls = 0;
    auto others = DragProcessor::OnDragStart.Add([&](Vector3) { ++othersCalls; });
    Bind(m);
    m->Clear();
    EXPECT_FALSE(DragProcessor::IsActivated);
    ExpectBound(1, 0, 0);

    m->Clear();  // nothing left to unbind
    DragProcessor::IsActivated = true;
    Input::Tap({2, 2});
    EXPECT_EQ(Frames(3), Events{});
    EXPECT_EQ(othersCalls, 1);
}

// The round becomes ready while the finger is already down: no touch begins, so only a forced start picks
// the finger up.
TEST_F(InputManagerTest, ForceDraggingTakesAFingerThatIsAlreadyDown) {
    auto* m = AddProcessor<InputManager>();
    Input::TouchDown(0, {4, 4});
    Step();
    Bind(m);
    Input::TouchMove(0, {5, 5});
    EXPECT_EQ(Frames(2), Events{});

    log.clear();
    m->ForceDragging();
    EXPECT_EQ(log, (Events{S(5, 5)}));
    EXPECT_EQ(DragProcessor::DragStartPos, Vector3(5, 5, 0));
    Input::TouchMove(0, {6, 6});
    Input::TouchUp(0, {6, 6});
    EXPECT_EQ(Frames(3), (Events{D(6, 6), D(6, 6), E(6, 6)}));
}

// Starting a drag does not touch the last position, so a drag that ends before any dragging frame reports
// the previous drag's last position (zero before the first).
TEST_F(InputManagerTest, ForcedDragWithoutAFingerEndsWithThePreviousLastPosition) {
    auto* m = AddProcessor<InputManager>();
    Bind(m);
    log.clear();
    m->ForceDragging();
    EXPECT_EQ(log, (Events{S(0, 0)}));
    EXPECT_EQ(Frames(), (Events{E(0, 0)}));

    Input::Drag({1, 1}, {7, 8}, 1);
    Step(4);
    log.clear();
    m->ForceDragging();
    EXPECT_EQ(Frames(), (Events{E(7, 8)}));
}

// The handlers reach into the object that bound them, so they go when their manager goes; a copy of the
// manager's object starts unbound rather than sharing the original's bindings.
TEST_F(InputManagerTest, BindingsGoWithTheManagerThatMadeThem) {
    auto* m = AddProcessor<InputManager>();
    Bind(m);
    engine::GameObject* copy = engine::Instantiate(&m->gameObject());
    Step();
    engine::DestroyImmediate(copy);
    ExpectBound(1, 1, 1);

    engine::Destroy(&m->gameObject());
    Step();
    ExpectBound(0, 0, 0);
    EXPECT_TRUE(DragProcessor::IsActivated)
        << "destroying a manager leaves the switch to whoever owns it now";

    AddProcessor();
    Input::Tap({2, 2});
    EXPECT_EQ(Frames(3), Events{});
}

}  // namespace
}  // namespace dragtest
