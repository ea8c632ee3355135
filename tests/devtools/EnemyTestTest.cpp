// The test enemy's loop of four points.
#include <gtest/gtest.h>

#include "devtools/EnemyTest.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

TEST(NavigationEnemy, ReachingTheFourthPointReturnsToTheFirstAndJumpsAgain) {
    auto* g = engine::GameObject::Create("enemy");
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    auto* enemy = g->AddComponent<EnemyTest>();
    // A small loop so that the walk ends within a few seconds.
    enemy->groundPos = {0, 0, 0};
    enemy->boxPos1 = {2, 0, 0};
    enemy->otherBoxPos = {2, 0, 2};
    enemy->brithPos = {0, 0, 2};
    g->transform().setPosition({0, 0, 0});
    engine::Application::StepFrames(2);
    EXPECT_EQ(enemy->jumpsStarted(), 1);
    EXPECT_FLOAT_EQ(agent->speed(), 5.0f);

    std::vector<int> steps;
    for (int i = 0; i < 600 && enemy->jumpsStarted() < 2; ++i) {
        engine::Application::StepFrames(1);
        if (steps.empty() || steps.back() != enemy->stepIndex()) steps.push_back(enemy->stepIndex());
    }
    EXPECT_EQ(enemy->jumpsStarted(), 2);
    EXPECT_EQ(steps.back(), 0);
    EXPECT_EQ(std::vector<int>(steps.end() - 4, steps.end()), (std::vector<int>{1, 2, 3, 0}));
    ShootResult* none = nullptr;
    EXPECT_EQ(enemy->death(none, nullptr), 0.0f);
    EXPECT_EQ(enemy->hit(nullptr, nullptr, 3), 0.0f);
}

// The attack comes 1.2 s after it is asked for; the turn ends looking at the player along the ground.
TEST(NavigationEnemy, AttacksAfterItsDelayAndTurnsToThePlayerOverItsDuration) {
    auto* g = engine::GameObject::Create("enemy");
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    auto* enemy = g->AddComponent<EnemyTest>();
    enemy->playerPos = {10, 5, 0};
    engine::Application::StepFrames(1);
    // Held where it stands, past the loop's own jump and walk changes.
    agent->setIsStopped(true);
    engine::Application::StepFrames(150);
    agent->setSpeed(1);
    enemy->StartCoroutine(enemy->changeAtatck());
    engine::Application::StepFrames(60);
    EXPECT_FLOAT_EQ(agent->speed(), 1.0f) << "still waiting at 1 s";
    engine::Application::StepFrames(20);
    EXPECT_FLOAT_EQ(agent->speed(), 5.0f);

    enemy->StartCoroutine(enemy->FaceToPlayer());
    EXPECT_FALSE(agent->updateRotation());
    engine::Application::StepFrames(24);
    const engine::Vector3 halfway = g->transform().rotation() * engine::Vector3::forward();
    EXPECT_GT(engine::Vector3::Angle(halfway, {1, 0, 0}), 5.0f) << "not there at half the turn";
    engine::Application::StepFrames(30);
    const engine::Vector3 facing = g->transform().rotation() * engine::Vector3::forward();
    EXPECT_LT(engine::Vector3::Angle(facing, {1, 0, 0}), 0.5f) << "level, towards the player";
}

// A link on the way: the enemy stops on its start, jumps to its end over the jump's duration along its curve
// (highest halfway), and walks on from there.
TEST(NavigationEnemy, JumpsALinkOnItsWayAlongItsCurveAndWalksOn) {
    auto* from = engine::GameObject::Create("linkStart");
    from->transform().setPosition({15, 0, 0});
    auto* to = engine::GameObject::Create("linkEnd");
    to->transform().setPosition({18, 2, 0});
    auto* link = engine::GameObject::Create("link")->AddComponent<engine::OffMeshLink>();
    link->startTransform = &from->transform();
    link->endTransform = &to->transform();

    auto* g = engine::GameObject::Create("enemy");
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    auto* enemy = g->AddComponent<EnemyTest>();
    enemy->groundPos = {30, 0, 0};
    engine::Application::StepFrames(1);
    EXPECT_FALSE(agent->autoTraverseOffMeshLink);
    // The curve only once the loop's own jump at its start is over (the walk reaches the link at 3 s).
    engine::Application::StepFrames(150);
    ASSERT_FALSE(agent->isOnOffMeshLink());
    enemy->curve = [](float t) { return 4 * t * (1 - t); };
    float peak = 0;
    bool onLink = false;
    for (int i = 0; i < 300 && !onLink; ++i) {
        engine::Application::StepFrames(1);
        onLink = agent->isOnOffMeshLink();
    }
    ASSERT_TRUE(onLink) << "the walk reaches the link's start";
    int frames = 0;
    while (agent->isOnOffMeshLink() && frames < 200) {
        engine::Application::StepFrames(1);
        ++frames;
        const engine::Vector3 p = g->transform().position();
        if (agent->isOnOffMeshLink()) peak = std::max(peak, p.y - (p.x - 15) / 3 * 2);
    }
    EXPECT_NEAR(frames / 60.0f, enemy->duration, 0.05f);
    EXPECT_NEAR(peak, 1.0f, 0.05f) << "the curve's height over the straight jump";
    EXPECT_LT((g->transform().position() - engine::Vector3{18, 2, 0}).magnitude(), 0.2f);
    engine::Application::StepFrames(30);
    EXPECT_FALSE(agent->isOnOffMeshLink()) << "not taken again from its end";
    EXPECT_GT(g->transform().position().x, 18.5f) << "walking on";
}
