// The battle's head-shot counter: the count shown after the marker's entrance, a later head shot shown at
// once, and the marker kept five seconds past the last head shot.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "match/HeadShotCtrl.h"
#include "shooting/PlayerInfo.h"

namespace {

TEST(HeadShotCtrl, CountsEachHeadShotAndLeavesFiveSecondsAfterTheLast) {
    auto* go = engine::GameObject::Create("HeadShot");
    auto* ctrl = go->AddComponent<HeadShotCtrl>();
    ctrl->mAni = go->AddComponent<engine::Animation>();
    auto show = std::make_shared<engine::AnimationClip>("HeadShotShow", 0.5f);
    auto pop = std::make_shared<engine::AnimationClip>("HeadShotTextAni", 0.3f);
    ctrl->mAni->AddClip(show.get(), "HeadShotShow");
    ctrl->mAni->AddClip(pop.get(), "HeadShotTextAni");
    ctrl->point = engine::GameObject::Create("Point", &go->transform());
    ctrl->point->SetActive(false);
    ctrl->headShotCount =
        engine::GameObject::Create("Count", &ctrl->point->transform())->AddComponent<engine::Text>();
    auto seconds = [](float s) { engine::Application::StepFrames(static_cast<int>(s * 50 + 0.5f), 0.02f); };
    PlayerInfo player;

    ctrl->OnHeadShot(player);
    EXPECT_EQ(player.headShot, 1);
    EXPECT_TRUE(ctrl->point->activeSelf());
    EXPECT_EQ(ctrl->headShotCount->text(), "") << "the count waits for the marker's entrance";
    seconds(0.6f);
    EXPECT_EQ(ctrl->headShotCount->text(), "x1");
    // A second head shot three seconds after the first: shown at once, and the five seconds start again.
    seconds(2.4f);
    ctrl->OnHeadShot(player);
    EXPECT_EQ(player.headShot, 2);
    EXPECT_EQ(ctrl->headShotCount->text(), "x2");
    seconds(4.9f);
    EXPECT_TRUE(ctrl->point->activeSelf()) << "kept eight seconds after the first";
    seconds(0.2f);
    EXPECT_FALSE(ctrl->point->activeSelf());
    EXPECT_FALSE(ctrl->isShow);
    // The next one brings the marker back with its entrance.
    ctrl->OnHeadShot(player);
    EXPECT_EQ(ctrl->headShotCount->text(), "x2") << "the old count until the entrance is over";
    seconds(0.6f);
    EXPECT_EQ(ctrl->headShotCount->text(), "x3");
}

}  // namespace
