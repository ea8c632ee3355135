/*
 * Checks the null-tolerant helpers around Animation: playing, pausing, resuming and resetting
 * states by name. Pausing writes each state's speed into the shared Status map and sets the speed
 * to zero; resuming reads it back. The map is keyed by state name alone, so animations with equal
 * state names overwrite each other's entries. The tests step the engine between calls to see
 * whether time moves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "frame/scene/HostAnimUtility.h"

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;

namespace {

// An animation with states "Idle" (2 s) and "Run" (1 s); "Idle" is the default clip. Nothing plays by itself.
class AnimFixture : public SceneTest {
  protected:
    // The fixture owns the clips, since the animations are given raw pointers; each animation
    // still has its own states for them.
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 2.0f);
    std::shared_ptr<AnimationClip> run = std::make_shared<AnimationClip>("Run", 1.0f);

    Animation* Make(const char* name = "Model") {
        GameObject* g = GameObject::Create(name);
        auto* a = g->AddComponent<Animation>();
        a->setPlayAutomatically(false);
        a->setClip(idle.get());
        a->AddClip(idle.get(), "Idle");
        a->AddClip(run.get(), "Run");
        return a;
    }
};

}  // namespace

using HostAnimUtilityTest = AnimFixture;

TEST_F(HostAnimUtilityTest, NullAnimationDoesNothing) {
    EXPECT_NO_THROW({
        HostAnimUtility::SetWrapMode(nullptr, "Idle", engine::WrapMode::Loop);
        HostAnimUtility::SetSpeed(nullptr, "Idle", 2);
        HostAnimUtility::SafePause(nullptr);
        HostAnimUtility::SafeResume(nullptr);
        HostAnimUtility::SafeStop(nullptr);
        HostAnimUtility::Reset(nullptr);
        HostAnimUtility::Reset(nullptr, "Idle");
        HostAnimUtility::ResetPlay(nullptr, "Idle");
    });
    EXPECT_EQ(HostAnimUtility::SafeResumeWithRemain(nullptr), 0.0f);
    EXPECT_EQ(HostAnimUtility::SafePlay(nullptr, "Idle"), 0.0f);
    EXPECT_EQ(HostAnimUtility::SafeFirst(nullptr), "");
    // None of the null calls, the pause included, left an entry in the shared map.
    EXPECT_TRUE(HostAnimUtility::Status().empty());
}

TEST_F(HostAnimUtilityTest, PauseSavesSpeedsAndResumeGivesThemBack) {
    Animation* a = Make();
    HostAnimUtility::SetSpeed(a, "Run", 1.5f);
    // An unknown state is skipped without an error and adds no state.
    HostAnimUtility::SetSpeed(a, "Missing", 9.0f);
    HostAnimUtility::SafePlay(a, "Run");
    // At speed 1.5 these 0.25 s move "Run" to 0.375. The remainder returned on resume is clip
    // time, 0.625, and is not divided by the speed.
    engine::Application::Step(0.25f);

    HostAnimUtility::SafePause(a);
    EXPECT_EQ(a->GetState("Idle")->speed(), 0.0f);
    EXPECT_EQ(a->GetState("Run")->speed(), 0.0f);
    EXPECT_EQ(HostAnimUtility::Status().at("Run"), 1.5f);
    // "Idle" isn't playing but is saved as well: pausing covers all states, not just the active
    // one.
    EXPECT_EQ(HostAnimUtility::Status().at("Idle"), 1.0f);
    float frozen = a->GetState("Run")->time();
    engine::Application::Step(0.25f);
    EXPECT_EQ(a->GetState("Run")->time(), frozen);

    // "Run" is the last state restored: 1 s long, 0.375 s played.
    EXPECT_NEAR(HostAnimUtility::SafeResumeWithRemain(a), 1.0f - 0.375f, 1e-5f);
    EXPECT_EQ(a->GetState("Run")->speed(), 1.5f);
    EXPECT_EQ(HostAnimUtility::Status().size(), 2u);  // entries stay
}

TEST_F(HostAnimUtilityTest, StatusIsSharedByStateName) {
    Animation* first = Make("First");
    Animation* second = Make("Second");
    HostAnimUtility::SetSpeed(first, "Run", 2.0f);
    HostAnimUtility::SetSpeed(second, "Run", 3.0f);
    HostAnimUtility::SafePause(first);
    // Replaces the 2.0 saved for "Run" with 3.0, because both animations use the same key.
    HostAnimUtility::SafePause(second);
    HostAnimUtility::SafeResume(first);
    // The later pause's speed won.
    EXPECT_EQ(first->GetState("Run")->speed(), 3.0f);

    // A state never paused has nothing saved and keeps its speed.
    Animation* fresh = Make("Fresh");
    fresh->AddClip(run.get(), "Jump");
    fresh->GetState("Jump")->setSpeed(4.0f);
    // "Fresh" also has "Idle" and "Run", whose entries from the earlier pauses would be restored
    // and give a remainder other than 0.
    HostAnimUtility::Status().clear();
    EXPECT_EQ(HostAnimUtility::SafeResumeWithRemain(fresh), 0.0f);
    EXPECT_EQ(fresh->GetState("Jump")->speed(), 4.0f);
}

TEST_F(HostAnimUtilityTest, SafePlayFallsBackToTheDefaultClip) {
    Animation* a = Make();
    EXPECT_EQ(HostAnimUtility::SafePlay(a, "Run"), 1.0f);
    EXPECT_TRUE(a->IsPlaying("Run"));
    // The result is the length of the clip that really plays, so the fallback gives the 2 s of
    // "Idle".
    EXPECT_EQ(HostAnimUtility::SafePlay(a, "Missing"), 2.0f);
    EXPECT_TRUE(a->IsPlaying("Idle"));

    GameObject* bare = GameObject::Create("Bare");
    auto* none = bare->AddComponent<Animation>();
    // With no default clip to fall back on, nothing plays and the length is 0.
    EXPECT_EQ(HostAnimUtility::SafePlay(none, "Missing"), 0.0f);
    EXPECT_EQ(HostAnimUtility::SafeFirst(none), "");
    EXPECT_EQ(HostAnimUtility::SafeFirst(a), "Idle");

    HostAnimUtility::SetWrapMode(a, "Run", engine::WrapMode::Loop);
    EXPECT_EQ(a->GetState("Run")->wrapMode(), engine::WrapMode::Loop);
    HostAnimUtility::SafeStop(a);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(HostAnimUtilityTest, ResetShowsTheFirstPoseAndResetPlayStartsOver) {
    Animation* a = Make();
    HostAnimUtility::SafePlay(a, "Run");
    engine::Application::Step(0.5f);
    ASSERT_GT(a->GetState("Run")->time(), 0.0f);

    // Counted from here because the frames stepped so far may have sampled too.
    int samples = a->sampleCount();
    HostAnimUtility::Reset(a, "Run");
    // The one extra sample puts the pose at time zero on the model; stopping alone would not show
    // it.
    EXPECT_EQ(a->sampleCount(), samples + 1);
    EXPECT_FALSE(a->IsPlaying("Run"));
    EXPECT_EQ(a->GetState("Run")->time(), 0.0f);

    HostAnimUtility::Reset(a);
    EXPECT_EQ(a->sampleCount(), samples + 2);
    EXPECT_FALSE(a->isPlaying());

    HostAnimUtility::ResetPlay(a, "Run");
    EXPECT_TRUE(a->IsPlaying("Run"));
    EXPECT_EQ(a->GetState("Run")->time(), 0.0f);
    engine::Application::Step(0.25f);
    // Time moves at normal speed again, so the reset left no zero speed behind.
    EXPECT_NEAR(a->GetState("Run")->time(), 0.25f, 1e-5f);
}
