// The replay's dispatch of a record: touches at their times, thinned moves, button presses and the leaving.
#include <gtest/gtest.h>

#include "config/records/ProMatchBegin.h"
#include "engine/GameObject.h"
#include "engine/SendMessage.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "frame/input/DragProcessor.h"
#include "match/MatchHooks.h"
#include "match/SimulateTouchInput.h"
#include "match/TouchLineCamera.h"
#include "support/StepUntil.h"

using namespace Zt::Protobuf;
using Sim = SimulateTouchInput;

namespace {

// Only the x wind varies, so a test can tell which round is current from curWind().x alone. The
// round number is narrowed to 16 bits to fit the record.
std::shared_ptr<ProRoundBegin> Round(int r, float wx) {
    auto b = std::make_shared<ProRoundBegin>();
    b->r = static_cast<std::int16_t>(r);
    b->w = {wx, 0};
    return b;
}

// Each touch starts at (1, 1) and ends at (2, 2), so the log shows "start 1" for any of them and
// tests tell touches apart by order. Move point i is (i, i), which makes the logged x the index of
// the pair: three pairs give "move 0", "move 1", "move 2". With zero pairs both move arrays are
// assigned but empty.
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

// Plays a record against a log of callbacks. The lambdas registered in the constructor capture
// this, so a Playback must stay where it was built; copying or moving it would leave them writing
// to the old object.
struct Playback {
    Sim sim;
    std::vector<std::string> calls;
    int quits = 0;
    explicit Playback(std::vector<std::shared_ptr<ProRecord>> rec,
                      std::vector<std::shared_ptr<ProBtnRec>> btns = {},
                      std::vector<std::shared_ptr<ProTMove>> tracks = {}) {
        auto m = std::make_shared<ProMatch>();
        // The match begin goes in front of whatever the test passes, so tests list only rounds and
        // touches.
        rec.insert(rec.begin(), std::make_shared<ProMatchBegin>());
        m->rec = rec;
        m->brec = btns;
        // Without tracks the field keeps its default instead of being set to an empty list.
        if (!tracks.empty()) m->trec = tracks;
        sim.RegisterAim(
            m, [this](ProVec2 p) { calls.push_back("start " + std::to_string(int(p.x))); },
            [this](ProVec2) {
                calls.push_back("end");
                return Sim::MoveEndStatus::Loosing;
            },
            [this](ProVec2 a, ProVec2) { calls.push_back("move " + std::to_string(int(a.x))); });
        sim.RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [this] { calls.push_back("cancel"); });
        // The first call answers false and the second true, so the replay has to ask again on a
        // later frame before it is done. A final count of exactly 2 shows that it both retried and
        // stopped.
        sim.doQuitWork = [this] { return ++quits >= 2; };
        // Started last, once every callback is in place.
        sim.StartSimulate(0);
    }
    // Frames of 1/60 s from `from` to `to`; the match lets each round end at once.
    void run(float to) {
        // The clock is a member and goes on from the previous call, so `to` is an absolute time:
        // run(1.2f) followed by run(4) plays on from 1.2 s. A `to` already behind the clock plays
        // nothing.
        for (; t <= to; t += 1.0f / 60) {
            sim.Update(t);
            // Called on every frame, whether or not a round has just ended, so no round waits for
            // its closing animation.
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
    // The first touch is released at 1.0 s and its round ends at once, so by 1.2 s the wind is
    // already that of round 1, although its touch starts only at 1.5 s.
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
        // Apart from the match begin the record holds a single touch. With no round to belong to,
        // it never becomes the current touch.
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
        // Stops between the start at 0.1 s and the end at 0.2 s. With nothing to move through, the
        // dispatch must already be waiting for the end.
        p.run(0.12f);
        EXPECT_EQ(p.sim.disMode, Sim::Dispatch::dis_end);
        p.run(1);
        EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}));
    }
    {
        SCOPED_TRACE("a touch on the interface is skipped");
        // Both touches would log the same lines, so a single start and end proves that just one of
        // them was played.
        Playback p({Round(0, 0), Touch(0.1f, 0.2f, 2, true), Touch(0.3f, 0.4f, 0)});
        p.run(1);
        EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}));
    }
    {
        SCOPED_TRACE("a round without touches is passed, not waited on");
        // If the replay waited for a touch in round 0, the touch of round 1 would never start and
        // the log would stay empty.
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
    // The cancel at 0.5 s falls inside the first touch, which runs from 0.1 to 1.0 s and has 100
    // moves to spread. The second touch starts well after the time at which the first would have
    // ended.
    Playback p({Round(0, 0), Touch(0.1f, 1.0f, 100), Touch(2.0f, 2.1f, 0)}, {cancel});
    p.run(3);
    ASSERT_GE(p.calls.size(), 4u);
    auto cancelAt = std::find(p.calls.begin(), p.calls.end(), "cancel");
    ASSERT_NE(cancelAt, p.calls.end());
    // No end for the abandoned touch: the next thing after the cancel is the second touch.
    EXPECT_EQ(*(cancelAt + 1), "start 1");
    // The one end belongs to the second touch.
    EXPECT_EQ(std::count(p.calls.begin(), p.calls.end(), "end"), 1);
}

// What the video aid hears on the boot object.
class VideoEnd : public engine::Component, public engine::IMessageReceiver {
  public:
    int heard = 0;
    // Returning false marks a message as not handled here, so only the video message counts
    // towards `heard`.
    bool OnMessage(const std::string& method, const std::string&) override {
        if (method != "OnGameVideoFinished") return false;
        ++heard;
        return true;
    }
};

TEST(Replay, TheTrackGoesToTheTrailAndTheLineCameraAndTheEndToTheVideoAid) {
    auto* main = engine::GameObject::Create("Main Camera");
    main->setTag("MainCamera");
    main->AddComponent<engine::Camera>();
    std::vector<engine::Vector3> trail;
    int clears = 0;
    engine::GameObject* trailOn = nullptr;
    // Set before the Playback is built, because its constructor starts the replay and the test
    // expects the trail on the camera without running a frame.
    MatchHooks::Get().touchTrail = [&](engine::GameObject& camera) {
        trailOn = &camera;
        return MatchHooks::TouchTrail{[&](engine::Vector3 p) { trail.push_back(p); }, [&] { ++clears; }};
    };
    auto* video = engine::GameObject::Create("Global")->AddComponent<VideoEnd>();

    auto track = std::make_shared<ProTMove>();
    track->t = 0.05f;
    track->m = std::vector<ProVec2>{{0, 0}, {100, 200}, {300, 400}};
    // Built in place on the heap, which suits the captured this and lets the test first prepare
    // the camera, the hook and the track.
    auto p = std::make_unique<Playback>(
        std::vector<std::shared_ptr<ProRecord>>{Round(0, 0), Touch(0.1f, 1.0f, 1)},
        std::vector<std::shared_ptr<ProBtnRec>>{}, std::vector<std::shared_ptr<ProTMove>>{track});
    EXPECT_EQ(trailOn, main) << "the trail sits on the main camera";
    auto* lineCamera = p->sim.lineCamera();
    ASSERT_NE(lineCamera, nullptr);
    EXPECT_EQ(lineCamera->gameObject().name(), "TouchLineCamera");
    auto* own = lineCamera->GetComponent<engine::Camera>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(own->depth(), 1);

    p->run(0.9f);
    // Every point reaches the trail, which skips the zero point itself; the line camera skips it here.
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_FLOAT_EQ(trail[2].x, 300);
    EXPECT_FLOAT_EQ(trail[2].y, 400);
    auto* line = lineCamera->line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().name(), "TouchLine");
    // Three points were recorded and the zero one is skipped, so two remain and index 1 is (300,
    // 400).
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.1f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.05f);
    EXPECT_FLOAT_EQ(line->startColor().b, 1);
    EXPECT_FLOAT_EQ(line->endColor().r, 1);
    // The line is kept in world space. Projecting its point back through the line camera must give
    // the recorded screen position, at the fixed distance in front of that camera.
    const auto at = own->WorldToScreenPoint(line->GetPosition(1));
    EXPECT_NEAR(at.x, 300, 0.01f);
    EXPECT_NEAR(at.y, 400, 0.01f);
    EXPECT_NEAR(at.z, TouchLineCamera::kDistance, 0.01f);
    // The touch is held until 1.0 s, so at 0.9 s nothing has been cleared yet.
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(video->heard, 0);

    // The released shot clears both drawings; the line camera starts a new line a second later.
    p->run(1.2f);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(lineCamera->NeedNewLine);
    // The wait for the new line needs engine frames. run() calls only the replay's own update and
    // would not bring it about.
    EXPECT_TRUE(testsupport::StepUntil([&] { return lineCamera->NeedNewLine; }, 120));
    p->run(2);
    EXPECT_TRUE(p->sim.done());
    EXPECT_EQ(video->heard, 1) << "the end goes to the video aid once";
}

TEST(Replay, AMatchThatEndsBeforeItsRecordLeavesAtOnce) {
    // The second touch lies at 5 s, far beyond the time this test plays, so only Leave can finish
    // the replay.
    Playback p({Round(0, 0), Touch(0.1f, 0.2f, 0), Round(1, 0), Touch(5, 6, 0)});
    auto* video = engine::GameObject::Create("Global")->AddComponent<VideoEnd>();
    Zt::Util::DragProcessor::SimuInput = std::make_shared<Zt::Util::SimuInputSource>();
    p.run(1);
    EXPECT_FALSE(p.sim.leaving());
    p.sim.Leave();
    // Leaving still needs two calls of doQuitWork, hence more frames. The second stretch checks
    // that a finished replay does not send the end again.
    p.run(1.1f);
    p.run(1.2f);
    EXPECT_TRUE(p.sim.done());
    EXPECT_EQ(video->heard, 1);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"start 1", "end"}))
        << "the rest of the record is not played";
}

}  // namespace
