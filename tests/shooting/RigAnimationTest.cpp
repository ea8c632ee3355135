// The shipped rigs animate from their clip and controller files: every clip the code plays by name is there,
// and the new arm model walks its state machine with the callbacks the arm view hands out.
#include <gtest/gtest.h>

#include "TestField.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "shooting/weapons/ArmView.h"

using namespace shooting_test;

namespace {

engine::GameObject* Spawn(const std::string& blueprint) {
    engine::Blueprint* bp = ContentBlueprint(blueprint);
    return bp ? engine::Instantiate(bp) : nullptr;
}

engine::Transform* Node(engine::GameObject* g, const std::string& path) {
    return path.empty() ? &g->transform() : g->transform().Find(path);
}

}  // namespace

TEST(RigAnimation, EveryClipTheCodePlaysByNameIsOnItsPlayer) {
    TestField f;
    struct Case {
        const char* blueprint;
        const char* node;
        std::vector<std::string> clips;
    } cases[] = {
        {"Blueprints/Arm/Arm",
         "",
         {"ShootingFire", "ShootingGiveup", "ShootingRelease", "ShootingFocus", "Run", "ShootingPreparation",
          "ShootingPreparationNoScope"}},
        {"Blueprints/Crosshairs/Crosshair", "", {"idle", "pull", "shoot", "hit"}},
        {"Blueprints/Bow/Bow", "Scalar/anim_node", {"idle", "pull", "shoot", "hit"}},
        {"Blueprints/Arrow/Arrow", "", {"Arrow_Rotate", "Hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blueprint);
        engine::GameObject* g = Spawn(c.blueprint);
        ASSERT_NE(g, nullptr);
        engine::Transform* node = Node(g, c.node);
        ASSERT_NE(node, nullptr);
        auto* anim = node->gameObject().GetComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->GetClipCount(), static_cast<int>(c.clips.size()));
        for (const std::string& name : c.clips) {
            engine::AnimationClip* clip = anim->GetClip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length(), 0) << name;
            EXPECT_TRUE(clip->legacy()) << name;
        }
        EXPECT_FALSE(anim->isPlaying()) << "nothing plays before the code asks";
    }
}

TEST(RigAnimation, TheNewArmModelWalksItsStatesAndRunsEachCallbackOnce) {
    TestField f;
    engine::GameObject* g = Spawn("Blueprints/Arm/Arm");
    ASSERT_NE(g, nullptr);
    auto* arm = g->GetComponent<ArmController>();
    auto* view = g->GetComponent<tarnix::ArmView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(arm->armView.get(), nullptr) << "the arm ships as the old model";
    view->testNewModel = true;
    arm->SetHumanWithGun(view);
    // The ready and reload times come from the clips' lengths.
    EXPECT_FLOAT_EQ(view->GetAnimLen("Reload"), 1.5f);
    arm->InitTime();
    EXPECT_FLOAT_EQ(arm->reloadTime, 1.5f / arm->reloadSpeed);
    EXPECT_FLOAT_EQ(arm->readyTime, 0.5f / arm->readySpeed);
    for (engine::Animator* a : {view->gunAnimator(), view->armAnimator(), view->shellAnimator()}) {
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a->runtimeAnimatorController(), nullptr);
    }

    std::vector<std::string> ran;
    auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    auto step = [](int frames) { engine::Application::StepFrames(frames, 0.05f); };
    step(1);
    EXPECT_TRUE(view->isIdle());
    view->Ready(note("ready"));
    step(3);
    EXPECT_TRUE(view->isReady());
    view->Aim(note("aim"));
    step(3);
    EXPECT_TRUE(view->isAim());
    view->Fire();
    step(2);
    EXPECT_TRUE(view->isFiring());
    EXPECT_TRUE(view->isAiming());
    step(20);
    EXPECT_TRUE(view->isAim()) << "a shot settles back into aiming";
    // A fill runs its entry once, counts the bullets, and ends back at rest with the count cleared.
    view->Fill(3, note("fill enter"), note("fill exit"));
    step(2);
    EXPECT_EQ(view->costBullets(), 3);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return view->isIdle(); }, 60, 0.05f));
    step(1);
    EXPECT_EQ(view->costBullets(), 0);
    view->Reload(note("reload"));
    step(3);
    EXPECT_TRUE(view->isReload());
    ASSERT_TRUE(engine::Application::StepUntil([&] { return view->isIdle(); }, 60, 0.05f));
    EXPECT_EQ(ran, (std::vector<std::string>{"ready", "aim", "fill enter", "fill exit", "reload"}));
    // The old model's reload plays the parts' own "Reload" state with the flag up, and the reset brings them
    // back.
    arm->PlayReloadAnim();
    step(1);
    EXPECT_TRUE(view->gunAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Reload"));
    EXPECT_TRUE(view->shellAnimator()->GetBool("IsReloading"));
}

TEST(RigAnimation, AFillAskedForAsAReloadEndsStillPlaysAndReportsItsEnd) {
    TestField f;
    engine::GameObject* g = Spawn("Blueprints/Arm/Arm");
    ASSERT_NE(g, nullptr);
    auto* arm = g->GetComponent<ArmController>();
    auto* view = g->GetComponent<tarnix::ArmView>();
    view->testNewModel = true;
    arm->SetHumanWithGun(view);
    auto step = [](int frames) { engine::Application::StepFrames(frames, 0.05f); };
    step(1);
    // The moments around the reload's end, where the state machine is leaving "Reload" for rest; a second
    // reload asked for meanwhile is stale by the time the fill comes.
    for (int before : {20, 29, 30, 31, 32}) {
        SCOPED_TRACE(before);
        view->Reload(nullptr);
        step(before);
        view->Reload(nullptr);
        int exits = 0;
        view->Fill(5, nullptr, [&exits] { ++exits; });
        EXPECT_TRUE(engine::Application::StepUntil([&] { return exits > 0; }, 120, 0.05f));
        EXPECT_EQ(exits, 1);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return view->isIdle(); }, 60, 0.05f));
        step(2);
    }
}
