// The death clouds' tests: a design data with a dodge buff for all monsters, a target manager over waves of
// living monsters with buff managers, and the blueprints of content/.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "battle/BuffManager.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace cloudtest {

using namespace tarnix::data;

// Sets up a small battle in which a spawned cloud can find monsters and give them buff 7. Design
// data comes from a local root, and monsters are filed by wave in the target manager, which asks
// the fixture for the current wave. A test places monsters, spawns a blueprint by name, steps
// frames and counts the buffs that arrived. TearDown clears the room singleton and the
// application, which outlive the fixture.
class Clouds : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        run.Reset();
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        auto& r = (*root.mutable_skillbuffdatas())[7];
        r.set_id(7);
        r.set_bufftype(Dodge);
        r.set_damagevalue(10);
        r.set_during(100);
        // Radius and duration are both 100, so monsters placed near the cloud are in reach and
        // keep the buff while a test counts.
        r.set_radius(100);
        r.set_bufftarget(AllMonster);
        // Reads wave at the time of the call, so a test changes the current wave by assigning the
        // field. It is set before the manager is built from these sources.
        sources.curRound = [this] { return wave; };
        mgr = TargetManager(sources);
    }
    void TearDown() override {
        run.Reset();
        run.design = nullptr;
        engine::Application::Reset();
    }
    // A living monster of wave `round` at x, with a buff manager.
    TargetObject& Monster(int round, float x) {
        auto t = std::make_shared<TargetObject>();
        t->gameObject = engine::GameObject::Create("Monster");
        t->gameObject->transform().setPosition({x, 0, 0});
        t->gameObject->AddComponent<tarnix::TargetController>()->TcType = ObstacleType::KPMonster;
        t->MaxLife = 100;
        t->setLife(50);
        t->gameObject->AddComponent<BuffManager>()->Init(t.get());
        // The wave list holds the shared pointer, so the returned reference is good for as long as
        // the monster stays listed.
        mgr.roundTargets[round].push_back(t);
        return *t;
    }
    // Counts buffs of any id; the monster must have a buff manager, as those made by Monster do.
    static std::size_t Buffs(TargetObject& t) {
        return t.gameObject->GetComponent<BuffManager>()->mBuffList.size();
    }
    template <class T>
    T* Spawn(const char* blueprint) {
        // Gives null when no blueprint loads under that name, so a test should check the result
        // before using it.
        auto* bp = engine::Resources::Load<engine::Blueprint>(blueprint);
        if (!bp) return nullptr;
        return engine::Instantiate(bp)->GetComponent<T>();
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    GamePredata root;
    TargetSources sources;
    TargetManager mgr;
    int wave = 1;
};

}  // namespace cloudtest
