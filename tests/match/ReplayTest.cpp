// The replay's dispatch of a record: touches at their times, thinned moves, button presses and the leaving.
#include <gtest/gtest.h>

#include "match/SimulateTouchInput.h"

using namespace Zt::Protobuf;
using Sim = SimulateTouchInput;

namespace {

std::shared_ptr<ProRoundBegin> Round(int r, float wx) {
    auto b = std::make_shared<ProRoundBegin>();
    b->r = static_cast<std::int16_t>(r);
    b->w = {wx, 0};
    return b;
}

std::shared_ptr<ProTouch> Touch(float begin, float end, int pairs, bool ui = false) {
    auto t = std::make_shared<ProTouch>();
    t->begin = {begin, {1, 1}, ui};
    t->end = {end, {2, 2}};
    t->move.frameInv = 10;
    std::vector<ProVec2> v;
    for (int i = 0; i < pairs; ++i) v.push_back({float(i), float(i)});
    t->move.v1 = v;
    t->move.v2 = v;
    return t;
}

struct Playback {
    Sim sim;
    std::vector<std::string> calls;
    int quits = 0;
    explicit Playback(std::vector<std::shared_ptr<ProRecord>> rec,
                      std::vector<std::shared_ptr<ProBtnRec>> btns = {}) {
        auto m = std::make_shared<ProMatch>();
        rec.insert(rec.begin(), std::make_shared<ProMatchBegin>());
        m->rec = rec;
        m->brec = btns;
        sim.RegisterAim(
            m, [this](ProVec2 p) { calls.push_back("start " + std::to_string(int(p.x))); },
            [this](ProVec2) {
                calls.push_back("end");
                return Sim::MoveEndStatus::Loosing;
            },
            [this](ProVec2 a, ProVec2) { calls.push_back("move " + std::to_string(int(a.x))); });
        sim.RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [this] { calls.push_back("cancel"); });
        sim.doQuitWork = [this] { return ++quits >= 2; };
        sim.StartSimulate(0);
    }
    // Frames of 1/60 s from `from` to `to`; the match lets each round end at once.
    void run(float to) {
        for (; t <= to; t += 1.0f / 60) {
            sim.Update(t);
            sim.RoundEndAnim();
        }
    }
    float t = 0;
};

TEST(Replay, PlaysTouchesInOrderAndLeavesAfterTheLastRound) {
    Playback p({Round(0, 0.5f), Touch(0.1f, 1.0f, 3), Round(1, -0.5f), Touch(1.5f, 2.5f, 1)});
    EXPECT_EQ(p.sim.MaxRound(), 2);
    EXPECT_FLOAT_EQ(p.sim.curWind().x, 0.5f);
    p.run(1.2f);
    EXPECT_FLOAT_EQ(p.sim.curWind().x, -0.5f);
    p.run(4);
    const std::vector<std::string> expected = {"start 1", "move 0",  "move 1", "move 2",
                                               "end",     "start 1", "move 0", "end"};
    EXPECT_EQ(p.calls, expected);
    EXPECT_TRUE(p.sim.done());
    EXPECT_EQ(p.quits, 2);
}

TEST(Replay, EdgesOfTheRecord) {
    {
        SCOPED_TRACE("no round: no touch, no wind, no rounds");
        Playback p({Touch(0.1f, 0.2f, 2)});
        p.run(1);
        EXPECT_EQ(p.sim.MaxRound(), 0);
        EXPECT_EQ(p.sim.curTouch(), nullptr);
        EXPECT_FLOAT_EQ(p.sim.curWind().x, 0);
        EXPECT_TRUE(p.calls.empty());
    }
    {
        SCOPED_TRACE("empty move arrays go straight to the end");
        Playback p({Round(0, 0), Touch(0.1f, 0.2f, 0)});
        p.run(0.12f);
        EXPECT_EQ(p.sim.disMode, Sim::Dispatch::dis_end);
        p.run(1);
        EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}));
    }
    {
        SCOPED_TRACE("a touch on the interface is skipped");
        Playback p({Round(0, 0), Touch(0.1f, 0.2f, 2, true), Touch(0.3f, 0.4f, 0)});
        p.run(1);
        EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}));
    }
    {
        SCOPED_TRACE("a round without touches is passed, not waited on");
        Playback p({Round(0, 0), Round(1, 0), Touch(0.1f, 0.2f, 0)});
        p.run(1);
        EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}));
        EXPECT_TRUE(p.sim.done());
    }
}

TEST(Replay, CancelAbandonsTheTouchInProgress) {
    auto cancel = std::make_shared<ProBtnRec>();
    cancel->t = 0.5f;
    cancel->b = ProBtnEnum::BTN_CANCEL;
    Playback p({Round(0, 0), Touch(0.1f, 1.0f, 100), Touch(2.0f, 2.1f, 0)}, {cancel});
    p.run(3);
    ASSERT_GE(p.calls.size(), 4u);
    auto cancelAt = std::find(p.calls.begin(), p.calls.end(), "cancel");
    ASSERT_NE(cancelAt, p.calls.end());
    // No end for the abandoned touch: the next thing after the cancel is the second touch.
    EXPECT_EQ(*(cancelAt + 1), "start 1");
    EXPECT_EQ(std::count(p.calls.begin(), p.calls.end(), "end"), 1);
}

}  // namespace
