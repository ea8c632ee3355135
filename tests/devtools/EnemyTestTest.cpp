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
