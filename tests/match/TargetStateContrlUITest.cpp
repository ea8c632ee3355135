// The range match's target HUD: the round's targets left of their total, counted down once per target gone,
// and the edge markers that come on after each target's start delay, hold in a pause and leave for good once
// their target is in view.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/Camera.h"
#include "frame/FrameComponentTypes.h"
#include "match/MatchComponentTypes.h"
#include "match/TargetItemUI.h"
#include "match/TargetStateContrlUI.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

struct Hud : ::testing::Test {
    TargetManager targets;
    TargetStateContrlUI* hud = nullptr;
    engine::Camera* eye = nullptr;

    void SetUp() override {
        Zt::Framework::LinkComponentTypes();
        match::LinkComponentTypes();
        battle::LinkComponentTypes();
        if (!engine::Resources::Load<engine::Blueprint>(TargetItemUI::Path))
            engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The eye at the origin looking down +z.
        eye = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
        auto* root = engine::GameObject::Create("TargetState");
        root->AddComponent<engine::RectTransform>();
        hud = root->AddComponent<TargetStateContrlUI>();
        hud->uiCamera = eye;
        hud->targetCount =
            engine::GameObject::Create("Count", &root->transform())->AddComponent<engine::Text>();
    }
    // A target of `round` standing at `at`; `type` makes it an obstacle; `real` false makes it scenery.
    TargetObject* Add(int round, engine::Vector3 at, bool real = true, ObstacleType type = ObstacleType::None,
                      float startDelay = 0) {
        auto* go = engine::GameObject::Create("Target");
        go->transform().setPosition(at);
        if (type != ObstacleType::None) go->AddComponent<tarnix::TargetController>()->TcType = type;
        auto t = std::make_shared<TargetObject>(go, 0);
        t->isRealTarget = real;
        t->m_targetData.CtrlAniStartDelay = startDelay;
        targets.Add(round, t);
        return t.get();
    }
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 50 + 0.5f), 0.02f); }
};

TEST_F(Hud, CountsTheRoundsTargetsDownOncePerTargetGone) {
    auto* a = Add(0, {0, 0, 20});
    auto* b = Add(0, {1, 0, 20});
    auto* scenery = Add(0, {2, 0, 20}, false);
    auto* woman = Add(0, {-2, 0, 20}, true, ObstacleType::Woman);
    hud->OnWaveInit(targets, 0);
    EXPECT_EQ(hud->targetCount->text(), "2/2") << "scenery and the obstacle the round does not wait for";
    EXPECT_EQ(hud->dicTargetSign.size(), 2u);
    struct Step {
        TargetObject* gone;
        const char* shown;
    };
    for (const Step& s : {Step{a, "1/2"}, Step{a, "1/2"}, Step{scenery, "1/2"}, Step{woman, "1/2"},
                          Step{b, "0/2"}, Step{b, "0/2"}}) {
        hud->OnTargetDie(s.gone);
        EXPECT_EQ(hud->targetCount->text(), s.shown);
    }
    // The next round replaces the markers: a round with no real target shows 0/0 and has none.
    Add(1, {0, 0, 20}, false);
    hud->OnWaveInit(targets, 1);
    EXPECT_EQ(hud->targetCount->text(), "0/0");
    EXPECT_TRUE(hud->dicTargetSign.empty());
}

TEST_F(Hud, AMarkerComesOnAfterItsDelayHoldsInAPauseAndLeavesForGoodInView) {
    // Far to the left of the eye's view, and to the right: each shows its edge once its delay has passed.
    auto* left = Add(0, {-200, 0, 20}, true, ObstacleType::None, 1.0f);
    auto* right = Add(0, {200, 0, 20}, true, ObstacleType::None, 1.0f);
    hud->OnWaveInit(targets, 0);
    TargetItemUI* l = hud->dicTargetSign.at(left).get();
    TargetItemUI* r = hud->dicTargetSign.at(right).get();
    ASSERT_TRUE(l && r && l->mImage);
    EXPECT_FALSE(l->mImage->gameObject().activeSelf()) << "hidden before its delay";
    Seconds(0.5f);
    hud->OnPauseOrStart(true);
    Seconds(2.0f);
    EXPECT_FALSE(l->isEnable) << "the pause holds the delay";
    hud->OnPauseOrStart(false);
    Seconds(0.6f);
    EXPECT_TRUE(l->isEnable);
    EXPECT_TRUE(l->mImage->gameObject().activeSelf());
    EXPECT_EQ(l->edge(), -1);
    EXPECT_EQ(r->edge(), 1);
    EXPECT_FLOAT_EQ(l->transform().localPosition().x, -l->width / 2);
    EXPECT_FLOAT_EQ(r->transform().localPosition().x, r->width / 2);
    // The left target walks into view: its marker leaves, and does not come back when it walks out again.
    left->gameObject->transform().setPosition({0, 0, 20});
    Seconds(0.1f);
    EXPECT_FALSE(l->isEnable);
    EXPECT_FALSE(l->mImage->gameObject().activeSelf());
    left->gameObject->transform().setPosition({-200, 0, 20});
    Seconds(0.1f);
    EXPECT_FALSE(l->isEnable);
    EXPECT_EQ(l->edge(), 0);
    // The match end takes the rest away.
    hud->OnGameOver();
    EXPECT_FALSE(r->mImage->gameObject().activeSelf());
}

TEST_F(Hud, ASlowerTargetStretchesTheRestOfItsSignsSlide) {
    // A 4 s motion at speed 1 on a track from x 0 to x 100.
    auto track = [&](const char* name, float x) {
        auto* g = engine::GameObject::Create(name, &hud->transform());
        auto* r = g->AddComponent<engine::RectTransform>();
        r->setAnchoredPosition({x, 0});
        return engine::Ref<engine::RectTransform>(r);
    };
    hud->startPos = track("Start", 0);
    hud->endPos = track("End", 100);
    engine::AnimationClip slide("slide", 4.0f);
    auto* t = Add(0, {-200, 0, 20});
    t->m_targetData.CtrlAniSpeed = 1;
    auto* anim = t->gameObject->AddComponent<engine::Animation>();
    anim->setPlayAutomatically(false);
    anim->setClip(&slide);
    anim->AddClip(&slide, "slide");
    t->m_aniEventCtrl = engine::Ref<engine::Animation>(anim);
    auto* late = Add(0, {200, 0, 20}, true, ObstacleType::None, 30.0f);  // its sign has not started yet
    hud->OnWaveInit(targets, 0);
    TargetItemUI* item = hud->dicTargetSign.at(t).get();
    ASSERT_TRUE(item && item->signSlider);
    Seconds(1.0f);
    const float at = item->signSlider->transform().localPosition().x;
    ASSERT_GT(at, 0);
    // Half speed: the rest of the track takes its share of the 8 s motion, longer than the 3 s left before.
    t->ChangeAnimationSpeed(0.5f);
    hud->OnChangeTargetSpeed();
    EXPECT_FALSE(hud->dicTargetSign.at(late)->isPlaying);
    const float remaining = (100 - at) / 100 * 8;
    ASSERT_GT(remaining, 3.5f);
    Seconds(remaining - 0.3f);
    EXPECT_EQ(hud->targetCount->text(), "2/2") << "still sliding at the new speed";
    Seconds(0.5f);
    EXPECT_EQ(hud->targetCount->text(), "1/2") << "the sign reached the end";
}

}  // namespace
