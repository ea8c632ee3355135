// The health bars' tests: a monster of 200 life with a walker and its bar anchor, the monster bar's
// blueprint, and steps of a fixed 0.02 s.
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/EnemyController.h"
#include "battle/HpManager.h"
#include "battle/MeshItem.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Mesh.h"
#include "screens/UIManager.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetObject.h"

namespace bartest {

using tarnix::UI::HpManager;
using tarnix::UI::MeshItem;
using LBS = tarnix::data::LifeBarState;

// Gives each health bar test a monster at full life with a walker, a bar anchor 2.5 above it and
// the player's place at the origin. A test makes its bar with MakeBar, changes the monster's life,
// lets time pass with Run and reads the result from the bar's mesh with Edge. SetUp must load the
// blueprints first, since MakeBar instantiates one.
class Bars : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        engine::Time::setFixedDeltaTime(0.02f);
        BattleHooks::Get().playerTargetPos = [] { return engine::Vector3{0, 0, 0}; };
        monster.gameObject = engine::GameObject::Create("Monster");
        walker = monster.gameObject->AddComponent<EnemyController>();
        auto* anchor = engine::GameObject::Create("HpBarPos");
        anchor->transform().SetParent(&monster.gameObject->transform(), false);
        anchor->transform().setLocalPosition({0, 2.5f, 0});
        walker->hpBarPos = &anchor->transform();
        monster.MaxLife = 200;
        monster.setLife(200);
    }
    void TearDown() override {
        // This switch is static and would stay off for later tests.
        screens::UIManager::IsOpenFloatText = true;
        engine::Application::Reset();
    }
    HpManager* MakeBar() {
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/HpSlider");
        EXPECT_NE(bp, nullptr);
        auto* hp = engine::Instantiate(bp)->GetComponent<HpManager>();
        hp->Init(&monster);
        return hp;
    }
    // Reads the x of the mesh's third vertex, so the mesh must be built already.
    static float Edge(const MeshItem* bar) { return bar->mh->vertices()[2].x; }
    static void Run(float seconds) {
        // The margin absorbs rounding: Run(0.1) makes five steps, not a sixth when t ends just
        // under 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Application::Step(0.02f);
    }

    TargetObject monster;
    EnemyController* walker = nullptr;
};

}  // namespace bartest
