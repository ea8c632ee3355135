// The bars and blast signs a room's monsters are dressed with, and the damage texts' scale bands.
#include <gtest/gtest.h>

#include "battle/BarsFixture.h"
#include "battle/BlastingPromptCtrl.h"
#include "battle/EnemyController.h"
#include "battle/HpManager.h"
#include "battle/LifebarManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "targets/TargetController.h"
#include "targets/TargetObject.h"

using bartest::Bars;
using tarnix::UI::HpManager;

namespace {

// A room's monsters are dressed at their set-up: a bar for those that fight, a sign for the one that blows
// up, nothing for boxes and swarms, and never a second of either.
TEST_F(Bars, EachMonsterGetsOneBarOrBlastSignByItsKind) {
    using namespace tarnix::data;
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    std::vector<std::string> lines;
    mgr->line = [&](const std::string& l) { lines.push_back(l); };
    struct Case {
        MonsterType type;
        bool bar, sign;
    } cases[] = {{Enemy, true, false}, {Boss, true, false}, {Zombie, true, false}, {ZombieBoss, true, false},
                 {Lock, false, true},  {Box, false, false}, {Hornet, false, false}};
    std::vector<std::unique_ptr<TargetObject>> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& t = *made.emplace_back(std::make_unique<TargetObject>());
        t.gameObject = engine::GameObject::Create("Monster");
        t.gameObject->AddComponent<tarnix::TargetController>()->TcType = ObstacleType::KPMonster;
        auto* walk = t.gameObject->AddComponent<EnemyController>();
        walk->hpBarPos = &engine::GameObject::Create("HpBarPos", &t.gameObject->transform())->transform();
        t.monsterType = c.type;
        t.m_targetData.ID = 7;
        t.MaxLife = 10;
        t.setLife(10);
        mgr->SetUpTarget(t);
        mgr->SetUpTarget(t);
        const auto bars = t.gameObject->GetComponentsInChildren<HpManager>(true);
        ASSERT_EQ(bars.size(), c.bar ? 1u : 0u);
        if (c.bar) {
            EXPECT_FALSE(bars[0]->gameObject().activeSelf()) << "hidden until the first hit";
            EXPECT_EQ(bars[0]->transform().parent(), walk->hpBarPos);
        }
        BlastingPromptCtrl* sign = BlastingPromptCtrl::Of(t);
        ASSERT_EQ(sign != nullptr, c.sign);
        if (sign) {
            EXPECT_FALSE(sign->goRoot->activeSelf());
        }
    }
    EXPECT_EQ(engine::FindObjectsOfType<BlastingPromptCtrl>(true).size(), 1u);

    // The sign enters half a second on, follows its monster and goes with the blast.
    BlastingPromptCtrl* sign = BlastingPromptCtrl::Of(*made[4]);
    ASSERT_NE(sign, nullptr);
    made[4]->gameObject->transform().setPosition({3, 0, 20});
    Run(0.6f);
    EXPECT_TRUE(sign->goRoot->activeSelf());
    EXPECT_EQ(sign->transform().position(), (engine::Vector3{3, 0.5f, 20}));
    sign->OnExplode();
    engine::Application::StepFrames(1);
    EXPECT_EQ(BlastingPromptCtrl::Of(*made[4]), nullptr);
    EXPECT_EQ(lines.size(), 6u) << "four bars, the sign shown and gone";
    EXPECT_EQ(lines.back(), "monster 7 blows up: its blast sign goes");
}

TEST_F(Bars, DamageTextsScaleByTheirBandsOfDistance) {
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    struct Case {
        float distance, scale;
    } cases[] = {{20, 0.3f}, {29.9f, 0.3f}, {30, 30.0f / 70}, {50, 50.0f / 70},
                 {65, 0.8f}, {70, 1.2f},    {90, 1.2f}};
    for (auto c : cases) EXPECT_FLOAT_EQ(mgr->FloatTextScale(c.distance), c.scale) << "at " << c.distance;
}

}  // namespace
