// The zombies of the factory field.
#include <gtest/gtest.h>

#include "battle/Zombie.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "targets/FactoryPlugin.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetObject.h"

namespace {

// Walks zombies along routes of nodes and checks where they are, which clips run and which sounds
// they played. Route puts a single route on the field's FactoryPlugin, Make builds a zombie with a
// clip for each animation name, and idle sets it going, so a route has to be in place before idle
// is called. The field is found through the static StaticObjectManager::goField, and all zombies
// of a test share one target.
class FieldZombie : public ::testing::Test {
  protected:
    void SetUp() override {
        field = engine::GameObject::Create("Field");
        plugin = field->AddComponent<FactoryPlugin>();
        StaticObjectManager::goField = field;
    }
    // goField is static and would keep pointing at this test's field after the reset, so it is
    // cleared first.
    void TearDown() override {
        StaticObjectManager::goField = nullptr;
        engine::Application::Reset();
    }
    void Route(std::vector<engine::Vector3> nodes) {
        std::vector<engine::Ref<engine::GameObject>> r;
        for (auto p : nodes) {
            auto* n = engine::GameObject::Create("Node", &field->transform());
            n->transform().setPosition(p);
            r.emplace_back(n);
        }
        // Replaces the whole list, leaving a single route, so whatever way a zombie picks one the
        // outcome is known.
        plugin->EnemyRoutes = {r};
    }
    Zombie& Make() {
        auto* go = engine::GameObject::Create("zombie_07");
        auto* anim = go->AddComponent<engine::Animation>();
        std::vector<const char*> names{Zombie::IdleAniName};
        for (auto n : Zombie::WalkAniNames) names.push_back(n);
        for (auto n : Zombie::HitAniNames) names.push_back(n);
        for (auto n : Zombie::DeathAniNames) names.push_back(n);
        for (auto n : Zombie::AttackAniNames) names.push_back(n);
        for (const char* n : names) {
            // The animation is handed a bare pointer, so clips holds the owners for the length of
            // the test. Each clip lasts 1 s, which is the value idle, hit and death are expected
            // to return.
            clips.push_back(std::make_shared<engine::AnimationClip>(n, 1.0f));
            anim->AddClip(clips.back().get(), n);
        }
        auto* z = go->AddComponent<Zombie>();
        z->ctrlAni = anim;
        target.m_targetData.Scale = 1.5f;
        z->targetObj = &target;
        return *z;
    }
    // Comparing with a std::string compares the text, not the addresses of the literals.
    template <std::size_t N>
    static bool From(const std::array<const char*, N>& list, const std::string& name) {
        for (auto n : list)
            if (name == n) return true;
        return false;
    }
    static bool Attacking(const Zombie& z) {
        for (auto n : Zombie::AttackAniNames)
            if (z.ctrlAni->IsPlaying(n)) return true;
        return false;
    }

    engine::GameObject* field = nullptr;
    FactoryPlugin* plugin = nullptr;
    TargetObject target;
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
};

TEST_F(FieldZombie, AOneNodeRouteAttacksAtOnceAThreeNodeRouteIsWalkedFirst) {
    Route({{1, 0, 5}});
    Zombie& still = Make();
    EXPECT_FLOAT_EQ(still.idle(), 1);
    EXPECT_EQ(still.transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(still.transform().position(), (engine::Vector3{1, 0, 5}));
    // With a single node there is nowhere to walk, so a few frames are enough for the attack to
    // begin.
    engine::Application::StepFrames(3);
    EXPECT_TRUE(Attacking(still));
    ASSERT_FALSE(still.played.empty());
    EXPECT_TRUE(From(Zombie::AttackSounds, still.played.back().first));

    Route({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}});
    Zombie& walker = Make();
    walker.idle();
    engine::Application::StepFrames(30);
    EXPECT_EQ(walker.routeNodeIdx, 1) << "2 units at 2 a second";
    EXPECT_FALSE(Attacking(walker));
    // Each leg is 2 units and takes 1 s. After 70 frames, about 1.17 s, the first corner is behind
    // and node 2 is the goal; after 140 frames, about 2.33 s, the walk is over and the attack has
    // begun.
    engine::Application::StepFrames(40);
    EXPECT_EQ(walker.routeNodeIdx, 2);
    engine::Application::StepFrames(70);
    EXPECT_LT((walker.transform().position() - engine::Vector3{2, 0, 2}).magnitude(), 1e-3f);
    EXPECT_TRUE(Attacking(walker));

    // A long walk has its walk sounds, a little quieter than the others.
    Route({{0, 0, 0}, {0, 0, 30}});
    Zombie& far = Make();
    far.idle();
    // The 30 units take 15 s, so after 7 s the zombie is still on its way and no attack sound can
    // be among those played.
    engine::Application::StepFrames(7 * 60);
    int walkSounds = 0;
    for (const auto& [name, volume] : far.played) {
        ASSERT_TRUE(From(Zombie::WalkSounds, name)) << name;
        EXPECT_FLOAT_EQ(volume, 0.7f);
        ++walkSounds;
    }
    EXPECT_GE(walkSounds, 1);
}

TEST_F(FieldZombie, HitsAndDeathPlayTheirClipsAndSoundsAndAPauseStopsTheWalk) {
    Route({{0, 0, 0}, {0, 0, 20}});
    Zombie& z = Make();
    z.idle();
    engine::Application::StepFrames(10);
    EXPECT_FLOAT_EQ(z.hit(nullptr, nullptr, 5), 1);
    EXPECT_TRUE(z.ctrlAni->IsPlaying(Zombie::HitAniName));
    // A hit adds two sounds, and walk sounds may come before them, so the check counts from the
    // end of the list.
    ASSERT_GE(z.played.size(), 2u);
    EXPECT_TRUE(From(Zombie::HitSounds, z.played[z.played.size() - 2].first));
    EXPECT_EQ(z.played.back().first, "zombie_07") << "and its own sound";
    // 65 frames outlast the 1 s hit clip, after which the idle clip is back.
    engine::Application::StepFrames(65);
    EXPECT_TRUE(z.ctrlAni->IsPlaying(Zombie::IdleAniName));
    // A walk stopped by the hit would have ended near 0.33, the distance covered in the first 10
    // frames.
    EXPECT_GT(z.transform().position().z, 1) << "the walk goes on through the hit";

    z.PauseAnimation();
    const float z0 = z.transform().position().z;
    // Half a second of walking would have moved it one unit.
    engine::Application::StepFrames(30);
    EXPECT_FLOAT_EQ(z.transform().position().z, z0);
    EXPECT_FLOAT_EQ(z.death(nullptr, nullptr), 1);
    EXPECT_TRUE(From(Zombie::DeathSounds, z.played.back().first));

    Zombie& mute = Make();
    // Without an animation there is no clip length to report, so each call returns 0.
    mute.ctrlAni = nullptr;
    EXPECT_EQ(mute.idle(), 0);
    EXPECT_EQ(mute.hit(nullptr, nullptr, 1), 0);
    EXPECT_EQ(mute.death(nullptr, nullptr), 0);
}

}  // namespace
