/*
 * Plays effects through DelayDisable and steps engine frames by hand to see when and how the
 * delayed stop acts. A play places and turns the object, starts its particle systems and schedules
 * StopEff after the delay; the stop ends the systems and hands a pooled effect back to
 * tarnix::ObjectPools. Frames of 0.25 seconds make the due time exact, so a delay of one second
 * ends on the fourth step. BuildEffect gives the plain and the pooled tests the same object.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "frame/DelayDisable.h"
#include "frame/FrameHooks.h"
#include "frame/ObjectPools.h"
#include "frame/ShootDataHooks.h"

using engine::Application;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;

// The shooting subsystem's shot record, as far as these tests need one.
class ShootData {
  public:
    // Empty means that the shot has no final hit.
    std::optional<Vector3> finalHitNormal;
};

namespace {

bool Near(Vector3 a, Vector3 b) {
    return (a - b).magnitude() < 1e-4f;
}

void InstallShotReader() {
    // The result tells whether there is a normal; on false the output is left untouched. A test
    // that passes a shot to PlayEff installs this reader first.
    FrameHooks::Get().shootData.finalHitNormal = [](const ShootData& shot, Vector3& normal) {
        if (!shot.finalHitNormal) return false;
        normal = *shot.finalHitNormal;
        return true;
    };
}

// An effect object with two particle systems and a one-second delay.
void BuildEffect(GameObject& root) {
    auto* dd = root.AddComponent<DelayDisable>();
    dd->delay = 1.0f;
    for (const char* name : {"Sparks", "Smoke"}) {
        GameObject* child = GameObject::Create(name, &root.transform());
        auto* ps = child->AddComponent<ParticleSystem>();
        // The systems must not start by themselves, or the checks for playing would say nothing
        // about the effect.
        ps->main().playOnAwake = false;
        dd->mPs.push_back(ps);
    }
}

DelayDisable* MakeEffect(engine::Transform* parent = nullptr) {
    GameObject* g = GameObject::Create("Effect", parent);
    BuildEffect(*g);
    return g->GetComponent<DelayDisable>();
}

// True for an empty list as well, like NonePlaying, so both say something only about an effect
// that has systems.
bool AllPlaying(const DelayDisable& dd) {
    for (auto& ps : dd.mPs)
        if (!ps->isPlaying()) return false;
    return true;
}
bool NonePlaying(const DelayDisable& dd) {
    for (auto& ps : dd.mPs)
        if (ps->isPlaying()) return false;
    return true;
}

TEST(DelayDisable, PlaysPlacesAndStopsAfterItsDelay) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset makes world and local placement differ: world (1, 2, 3) is local (-9, 2, 3) under
    // this parent.
    parent->transform().setPosition({10, 0, 0});
    DelayDisable* dd = MakeEffect(&parent->transform());
    Quaternion before = dd->transform().rotation();

    dd->PlayEff(1, 2, 3, nullptr, false);
    EXPECT_TRUE(Near(dd->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(dd->transform().rotation() == before) << "no final hit leaves the rotation";
    EXPECT_TRUE(dd->isPlaying);
    EXPECT_TRUE(AllPlaying(*dd));

    // Three steps make 0.75 seconds, just short of the delay; the fourth reaches it.
    Application::StepFrames(3, 0.25f);
    EXPECT_TRUE(dd->isPlaying);
    Application::Step(0.25f);
    EXPECT_FALSE(dd->isPlaying);
    EXPECT_TRUE(NonePlaying(*dd));
    EXPECT_EQ(dd->transform().parent(), &parent->transform())
        << "an effect that is not pooled stays in place";
}

TEST(DelayDisable, LocalPlacementTakesItsOwnDepthWhenEnabled) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().setPosition({10, 0, 0});
    DelayDisable* dd = MakeEffect(&parent->transform());
    // The field alone changes nothing. While EnableZ is off the depth argument counts; once it is
    // on, (4, 5, 6) becomes (4, 5, -7).
    dd->z = -7;
    dd->PlayEff(1, 2, 3, nullptr, true);
    EXPECT_TRUE(Near(dd->transform().localPosition(), {1, 2, 3}));
    dd->EnableZ = true;
    dd->PlayEff(4, 5, 6, nullptr, true);
    EXPECT_TRUE(Near(dd->transform().localPosition(), {4, 5, -7}));
}

TEST(DelayDisable, AFinalHitTurnsForwardOntoTheNormalWithARandomRoll) {
    InstallShotReader();
    DelayDisable* dd = MakeEffect();
    ShootData shot;
    shot.finalHitNormal = Vector3{0, 1, 0};
    // Draws the roll ahead of the play and then puts the generator back, so PlayEff draws the same
    // number. This holds as long as the roll is the first draw PlayEff makes and uses the same
    // range.
    engine::Random::State s = engine::Random::state();
    float roll = static_cast<float>(engine::Random::Range(0, 180));
    engine::Random::setState(s);

    dd->PlayEff(0, 0, 0, &shot, false);
    // The right factor acts first: the roll about the forward axis, then the turn onto the normal.
    // The roll therefore shows in the up vector and not in the forward one, which is why both are
    // checked.
    Quaternion expected = Quaternion::FromToRotation(Vector3::forward(), {0, 1, 0}) *
                          Quaternion::AngleAxis(roll, Vector3::forward());
    EXPECT_TRUE(Near(dd->transform().forward(), {0, 1, 0}));
    EXPECT_TRUE(Near(dd->transform().up(), expected * Vector3::up()));

    // Unlike a null shot this one goes through the reader, which answers false; the rotation must
    // stay in both cases.
    ShootData miss;
    Quaternion held = dd->transform().rotation();
    dd->PlayEff(0, 0, 0, &miss, false);
    EXPECT_TRUE(dd->transform().rotation() == held);
}

TEST(DelayDisable, ZombieFireIsNeitherMovedNorTurnedAndIsDetachedAtTheStop) {
    InstallShotReader();
    GameObject* enemy = GameObject::Create("Enemy");
    DelayDisable* dd = MakeEffect(&enemy->transform());
    dd->isZombieFire = true;
    // A local offset that differs from the play's (5, 5, 5), so any placement would be noticed.
    dd->transform().setLocalPosition({0, 1, 0});
    ShootData shot;
    shot.finalHitNormal = Vector3{1, 0, 0};
    Quaternion before = dd->transform().rotation();
    dd->PlayEff(5, 5, 5, &shot, false);
    EXPECT_TRUE(Near(dd->transform().localPosition(), {0, 1, 0}));
    EXPECT_TRUE(dd->transform().rotation() == before);
    Application::StepFrames(4, 0.25f);
    EXPECT_EQ(dd->transform().parent(), nullptr);
    EXPECT_TRUE(NonePlaying(*dd));
}

TEST(DelayDisable, PlayEffOnlyPlaysWithoutSettingIsPlaying) {
    DelayDisable* dd = MakeEffect();
    dd->PlayEffOnly();
    // The flag stays down, yet the stop below still comes: the scheduled stop does not depend on
    // isPlaying.
    EXPECT_FALSE(dd->isPlaying);
    EXPECT_TRUE(AllPlaying(*dd));
    Application::StepFrames(4, 0.25f);
    EXPECT_TRUE(NonePlaying(*dd));
}

TEST(DelayDisable, WithoutSystemsItPlacesButPlaysAndSchedulesNothing) {
    GameObject* g = GameObject::Create("Bare");
    auto* dd = g->AddComponent<DelayDisable>();
    dd->PlayEff(1, 1, 1, nullptr, false);
    EXPECT_TRUE(Near(g->transform().position(), {1, 1, 1}));
    EXPECT_FALSE(dd->isPlaying);
    // Raised by hand, because a stop that went past the empty list would clear it.
    dd->isPlaying = true;
    dd->StopEff();
    EXPECT_TRUE(dd->isPlaying) << "a stop without systems changes nothing";
}

TEST(DelayDisable, APlayAgainBeforeTheStopKeepsPlayingUntilTheLatestDelay) {
    DelayDisable* dd = MakeEffect();
    dd->PlayEff(0, 0, 0, nullptr, false);
    Application::StepFrames(2, 0.25f);
    // The first stop was due at 1.0 seconds. This play at 0.5 replaces it with one at 1.5, so the
    // effect must still run after the next two steps and end after two more.
    dd->PlayEff(0, 0, 0, nullptr, false);
    Application::StepFrames(2, 0.25f);  // the first play's stop would be due now
    EXPECT_TRUE(dd->isPlaying);
    EXPECT_TRUE(AllPlaying(*dd));
    Application::StepFrames(2, 0.25f);
    EXPECT_FALSE(dd->isPlaying);
    EXPECT_TRUE(NonePlaying(*dd));
}

class PooledEffect : public ::testing::Test {
  protected:
    void SetUp() override {
        blueprint = engine::Resources::RegisterBlueprint("Tests/PooledEffect", [](GameObject& root) {
            BuildEffect(root);
            root.GetComponent<DelayDisable>()->usePool = true;
        });
    }
    void TearDown() override { engine::Resources::Unregister("Tests/PooledEffect"); }
    DelayDisable* Take() { return tarnix::ObjectPools::GetObject(blueprint)->GetComponent<DelayDisable>(); }
    // Waiting objects are children of the pool's own transform, so the parent tells whether an
    // effect has been returned.
    bool InPool(const DelayDisable& dd) {
        return dd.transform().parent() == &tarnix::ObjectPools::Instance()->transform();
    }
    engine::Blueprint* blueprint = nullptr;
};

TEST_F(PooledEffect, TheStopReturnsItToThePool) {
    DelayDisable* dd = Take();
    dd->PlayEff(0, 0, 0, nullptr, false);
    Application::StepFrames(4, 0.25f);
    EXPECT_TRUE(InPool(*dd));
    EXPECT_FALSE(dd->gameObject().activeSelf());
    EXPECT_EQ(Take(), dd);
}

TEST_F(PooledEffect, AnEarlierScheduleLeavesAnEffectHandedToAnotherUserAlone) {
    // Both ways back to the pool must disarm the pending schedule: the effect's own StopEff and a
    // Destroy from outside that never calls it here.
    for (bool returnedByStop : {true, false}) {
        SCOPED_TRACE(returnedByStop ? "stopped early" : "handed back by its owner");
        DelayDisable* dd = Take();
        dd->PlayEff(0, 0, 0, nullptr, false);
        Application::StepFrames(2, 0.25f);
        if (returnedByStop)
            dd->StopEff();
        else
            tarnix::ObjectPools::Destroy(&dd->gameObject());
        ASSERT_TRUE(InPool(*dd));

        // Someone else takes it and plays only its systems, with a longer delay of their own.
        DelayDisable* again = Take();
        // Must be the same object, otherwise the old schedule would belong to another effect and
        // the rest would prove nothing.
        ASSERT_EQ(again, dd);
        again->delay = 3.0f;
        again->PlayEffOnly();
        // The first schedule had 0.5 seconds left and these steps add a whole second. The new
        // delay of 3 seconds ends after the eight further steps below, twelve in all.
        Application::StepFrames(4, 0.25f);  // past the first schedule's due time
        EXPECT_TRUE(again->gameObject().activeSelf());
        EXPECT_FALSE(InPool(*again));
        EXPECT_TRUE(AllPlaying(*again));
        Application::StepFrames(8, 0.25f);
        EXPECT_TRUE(InPool(*again)) << "its own stop still acts";
        // The next round may get this same object, and its first play has to be due after one
        // second again.
        again->delay = 1.0f;
    }
}

class RendererHidingEffect : public DelayDisable {
  public:
    int ownStops = 0;
    void StopEff() override {
        // Counting here shows that the schedule calls StopEff virtually. A schedule bound to the
        // base version would leave the count at 0 and the object active.
        ++ownStops;
        DelayDisable::StopEff();
        gameObject().SetActive(false);
    }
};

TEST(DelayDisable, TheScheduledStopIsTheDerivedEffectsOwn) {
    GameObject* g = GameObject::Create("Derived");
    auto* fx = g->AddComponent<RendererHidingEffect>();
    fx->delay = 0.5f;
    auto* ps = GameObject::Create("Ps", &g->transform())->AddComponent<ParticleSystem>();
    fx->mPs.push_back(ps);
    fx->PlayEff(0, 0, 0, nullptr, false);
    Application::StepFrames(2, 0.25f);
    EXPECT_EQ(fx->ownStops, 1);
    EXPECT_FALSE(g->activeSelf());
}

}  // namespace
