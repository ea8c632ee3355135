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
