// The test scenes' behaviours with an effect: the shadow projector that follows its cue, the pushed body that
// falls after its first collision and goes back on reset, the profiler's toggles over the ground's texture
// slots and the root's children, the follower, the unzip, the scene jump and the animation test's clips.
#include "devtools/Test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devtools/AnimationTest.h"
#include "devtools/DevToolsComponentTypes.h"
#include "devtools/FollowingTest.h"
#include "devtools/ForceTest.h"
#include "devtools/GLDrawLines.h"
#include "devtools/GameVideoReceiver.h"
#include "devtools/JumpTest.h"
#include "devtools/PluginTest.h"
#include "devtools/QuaternionTest.h"
#include "devtools/StatuimProfilerTest.h"
#include "devtools/TestDrawGizmos.h"
#include "devtools/UnzipTest.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/FrameComponentTypes.h"
#include "frame/render/ShadowProjector.h"
#include "support/ZipFixture.h"

// Builds small object graphs in code, or loads the developer scene, then steps frames and checks
// what the behaviours did. References and fields are set right after AddComponent and before the
// first stepped frame, because the behaviours pick up their starting state in that frame. After it
// the tests call public methods or toggle events and compare transforms, textures, animation
// states or log lines.
TEST(PluginTest, PutsTheShadowProjectorIntoTheSceneFollowingTheCue) {
    Zt::Framework::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    auto* cue = engine::GameObject::Create("Cue");
    auto* test = engine::GameObject::Create("PluginTest")->AddComponent<PluginTest>();
    test->cue = engine::Ref<engine::Transform>(&cue->transform());
    // The projector is looked up only after a frame has run, since the behaviour creates it then
    // and not in AddComponent.
    engine::Application::StepFrames(1);
    ASSERT_TRUE(test->projector);
    auto* shadow = test->projector->GetComponent<ShadowProjector>();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->m_target.get(), &cue->transform());
}

// Checks three phases in order: at rest without gravity, pushed into the wall, and reset. The box
// starts at height 1 with nothing beneath it, so its height shows whether gravity acts.
TEST(ForceTest, APushedBodyFallsOnlyAfterItsFirstCollisionAndResetPutsItBack) {
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform().setPosition({0, 0, 5});
    // The wall is 1 thick and centred on z = 5, so its near face is at z = 4.5.
    wall->AddComponent<engine::BoxCollider>()->setSize({10, 10, 1});
    auto* box = engine::GameObject::Create("Box");
    box->transform().setPosition({0, 1, 0});
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<engine::Rigidbody>();
    auto* test = box->AddComponent<ForceTest>();
    test->force = 5;
    // VelocityChange ignores mass, so the push gives 5 units per second, and the at most 4.5 units
    // to the wall take no more than 0.9 s.
    test->fm = engine::ForceMode::VelocityChange;
    // 25 steps of 0.02 s make 0.5 s; under a gravity of 9.81 the box would have dropped by about
    // 1.2, far beyond the tolerance.
    engine::Application::StepFrames(25, 0.02f);
    EXPECT_FALSE(test->body()->useGravity());
    EXPECT_NEAR(box->transform().position().y, 1.0f, 1e-3f) << "no gravity before a collision";

    test->Force();
    engine::Application::StepFrames(100, 0.02f);  // 2 s: reaches the wall within one
    EXPECT_TRUE(test->body()->useGravity()) << "the wall turned gravity on";
    EXPECT_LT(box->transform().position().y, 0.5f) << "and it falls";

    test->Reset();
    // Reset has to undo the gravity switch as well as the position, otherwise the box would start
    // falling again without a new collision.
    EXPECT_FALSE(test->body()->useGravity());
    EXPECT_NEAR(box->transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(box->transform().position().z, 0.0f, 1e-4f);
}

// Builds the scene the profiler expects: a root with children, a toggle template with a text label
// under a list, and a ground renderer. The behaviour then makes one toggle per entry, and the
// tests drive those by index.
TEST(StatuimProfilerTest, TogglesClearAndRestoreTextureSlotsAndShowTheRootsChildren) {
    auto* root = engine::GameObject::Create("Root");
    for (const char* name : {"Trees", "Rocks"}) engine::GameObject::Create(name, &root->transform());
    auto* list = engine::GameObject::Create<engine::RectTransform>("List");
    auto* tmpl = engine::GameObject::Create<engine::RectTransform>("Toggle", &list->transform());
    auto* toggle = tmpl->AddComponent<engine::Toggle>();
    engine::GameObject::Create<engine::RectTransform>("Label", &tmpl->transform())
        ->AddComponent<engine::Text>();
    // Two of the six slots get a texture, so the list below also shows that empty slots receive a
    // toggle. Textures and material are locals and have to outlive the calls that use them.
    engine::Texture mainTex("ground", 4, 4), maskTex("mask", 4, 4);
    engine::Material ground(nullptr);
    ground.SetTexture("_MainTex", &mainTex);
    ground.SetTexture("_MaskTex", &maskTex);
    auto* renderer = engine::GameObject::Create("Ground")->AddComponent<engine::MeshRenderer>();
    // The renderer shares this very material, so changes the profiler makes through the renderer
    // can be read from ground.
    renderer->setSharedMaterial(&ground);

    auto* test = engine::GameObject::Create("Profiler")->AddComponent<StatuimProfilerTest>();
    test->root = engine::Ref<engine::Transform>(&root->transform());
    test->goToggle = engine::Ref<engine::Toggle>(toggle);
    test->groundRender = engine::Ref<engine::MeshRenderer>(renderer);
    engine::Application::StepFrames(1);
    EXPECT_FALSE(tmpl->activeSelf()) << "the template is hidden";
    std::vector<std::string> labels;
    for (auto& t : test->toggles) labels.push_back(StatuimProfilerTest::Label(*t));
    // Positions matter for the indices used later: 0 to 5 are the texture slots, 6 is the
    // separator, and 7 and 8 are the root's children.
    EXPECT_EQ(labels, (std::vector<std::string>{"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex",
                                                "=================", "Trees", "Rocks"}));

    test->toggles[5]->onValueChanged.Invoke(false);
    EXPECT_EQ(ground.GetTexture("_MaskTex"), nullptr);
    test->toggles[5]->onValueChanged.Invoke(true);
    // The slot was emptied just before, so the profiler has to remember the starting texture; the
    // material no longer holds it.
    EXPECT_EQ(ground.GetTexture("_MaskTex"), &maskTex) << "the texture it had at the start";
    test->toggles[6]->onValueChanged.Invoke(false);  // the separator does nothing
    test->toggles[8]->onValueChanged.Invoke(false);
    // Toggle 8 belongs to child 1 because the children start at index 7: 8 - 7 = 1. Child 0 has to
    // stay active.
    EXPECT_FALSE(root->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_TRUE(root->transform().GetChild(0)->gameObject().activeSelf());
    test->toggles[8]->onValueChanged.Invoke(true);
    EXPECT_TRUE(root->transform().GetChild(1)->gameObject().activeSelf());
    test->onDeleteBtnClick();
    EXPECT_EQ(ground.GetTexture("_MainTex"), nullptr);
}

TEST(DevTestBehaviours, TheDeveloperSceneRunsTheEaseTheGirlTheQuaternionAndRemovesTheGizmo) {
    Zt::Framework::LinkComponentTypes();
    devtools::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    // Capturing starts before the scene loads, so messages logged during loading are counted too.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("DevTestBehaviours");
    engine::Application::StepFrames(1);
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
    EXPECT_TRUE(log.Contains("distance =0.5=1.25"));
    EXPECT_TRUE(log.Contains("distance =1=2"));

    auto* gizmos = engine::GameObject::Find("Gizmos");
    ASSERT_TRUE(gizmos);
    EXPECT_EQ(gizmos->GetComponent<TestDrawGizmos>(), nullptr) << "it removes itself";

    auto* body = engine::GameObject::Find("Girl/Body");
    ASSERT_TRUE(body);
    auto* animator = body->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    // The flags stay set once seen, because the two states need not show in the same frame. The
    // loop ends early when both have appeared, and after 60 steps of 1/60 s at the latest.
    bool left = false, right = false;
    for (int i = 0; i < 60 && !(left && right); ++i) {
        engine::Application::Step(1.0f / 60.0f);
        auto state = animator->GetCurrentAnimatorStateInfo(0);
        left = left || state.IsName("leftFire");
        right = right || state.IsName("rightFire");
    }
    EXPECT_TRUE(left && right) << "both hands fire within a second";

    auto* q = engine::GameObject::Find("Quaternion")->GetComponent<QuaternionTest>();
    ASSERT_TRUE(q);
    q->RotateByQ1();
    // A dot product of 1 or -1 means the same rotation, since q and -q turn alike; hence the
    // absolute value.
    EXPECT_NEAR(std::abs(q->QuaternionDot()), 1.0f, 1e-4f);
    q->RotateByQ1();
    // The second call turns further instead of setting q1 again: two turns by q1 have to add up to
    // 180 degrees about x.
    EXPECT_NEAR(q->QuaternionDot(), engine::Quaternion::Dot(engine::Quaternion::Euler(180, 0, 0), q->q1),
                1e-4f);
    q->Reset();
    EXPECT_NEAR(q->QuaternionDot(), engine::Quaternion::Dot(engine::Quaternion::identity(), q->q1), 1e-4f);
}

TEST(TestBehaviours, FollowingKeepsTheOffsetUnzipDropsTheLeadingFolderAndJumpNamesTheScene) {
    auto* target = engine::GameObject::Create("target");
    target->transform().setPosition({1, 2, 3});
    auto* follower = engine::GameObject::Create("follower")->AddComponent<FollowingTest>();
    // The offset is follower minus target at the first frame: (1, 0, 0) - (1, 2, 3) = (0, -2, -3).
    // With the target at (5, 5, 5) this gives (5, 3, 2), so the target may move only after that
    // frame.
    follower->transform().setPosition({1, 0, 0});
    follower->m_target = &target->transform();
    engine::Application::StepFrames(1);
    target->transform().setPosition({5, 5, 5});
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(follower->transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(follower->transform().position().z, 2.0f);

    auto dir = std::filesystem::path(engine::Application::persistentDataPath());
    // The entry's first folder, StreamingAssets, is dropped on unpacking, so the file is expected
    // at out/Config/a.txt.
    testsupport::WriteZip((dir / "pack.zip").string(), {{"StreamingAssets/Config/a.txt", "alpha"}});
    auto* unzip = engine::GameObject::Create("unzip")->AddComponent<UnzipTest>();
    unzip->zipPath = (dir / "pack.zip").string();
    unzip->targetFolder = (dir / "out").string();
    engine::Application::StepFrames(1);
    EXPECT_TRUE(unzip->unpacked);
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "Config" / "a.txt"));

    auto* jump = engine::GameObject::Create("jump")->AddComponent<JumpTest>();
    engine::LogCapture log;
    jump->Next();
    EXPECT_EQ(jump->cur, "Empty");
    jump->Pre();
    EXPECT_EQ(jump->cur, "Basic");
}

TEST(TestBehaviours, AnimationTestPlaysClipsInTurnAndPlayAllWrapsAShorterBowList) {
    // Owns the clips for the whole test, as AddClip receives plain pointers. Growing the vector
    // moves the shared pointers but not the clips, so earlier pointers stay valid.
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    auto clip = [&](const char* name) {
        clips.push_back(std::make_shared<engine::AnimationClip>(name, 1.0f));
        return clips.back().get();
    };
    auto* body = engine::GameObject::Create("body");
    auto* own = body->AddComponent<engine::Animation>();
    for (const char* n : {"idle", "aim", "fire"}) own->AddClip(clip(n), n);
    auto* bow = engine::GameObject::Create("bow")->AddComponent<engine::Animation>();
    bow->AddClip(clip("draw"), "draw");
    auto* test = body->AddComponent<AnimationTest>();
    test->bow_anim = bow;
    engine::Application::StepFrames(1);
    EXPECT_EQ(test->animNames(), (std::vector<std::string>{"idle", "aim", "fire"}));
    EXPECT_EQ(own->GetState("aim")->wrapMode(), engine::WrapMode::Loop);

    // Three clips and four calls: the fourth has to wrap round to idle.
    for (const char* want : {"idle", "aim", "fire", "idle"}) {
        test->PlayAnimation();
        EXPECT_TRUE(own->IsPlaying(want)) << want;
    }
    // The body has three clips and the bow one, so the bow's choice has to wrap to draw on each of
    // the three calls.
    for (int i = 0; i < 3; ++i) {
        test->PlayAll();
        EXPECT_TRUE(bow->IsPlaying("draw"));
    }
}
