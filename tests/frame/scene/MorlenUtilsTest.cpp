/*
 * Exercises morlen::Utils: creating objects and effects from blueprints, converting between canvas
 * and world points, animation lengths, canvas attachment, flat geometry and the timestamp.
 * Blueprints are registered in memory under a path and then reach the helpers directly, by path or
 * through the loader hook. Effects are followed by stepping game time until they disappear, and a
 * FakeUi answers for the canvas. Hooks and clocks are shared by the whole process, so the fixture
 * restores them after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "frame/FrameHooks.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/util/Clock.h"

using engine::Application;
using engine::GameObject;
using engine::LogType;
using engine::Vector2;
using engine::Vector3;
using morlen::Utils;

namespace {

// For results that pass through camera or parent transforms and so carry rounding errors. Values
// that are merely stored are compared exactly instead.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).magnitude() < eps;
}

// An effect with two particle systems of the given durations, the second on a child.
engine::Blueprint* RegisterEffect(const std::string& path, float first, float second) {
    // The durations are captured by value, so the builder stays valid after this function has
    // returned.
    return engine::Resources::RegisterBlueprint(path, [first, second](GameObject& root) {
        auto* a = root.AddComponent<engine::ParticleSystem>();
        a->main().duration = first;
        // With playOnAwake off, a system found playing later must have been started by PlayEffect.
        a->main().playOnAwake = false;
        auto* b = GameObject::Create("Child", &root.transform())->AddComponent<engine::ParticleSystem>();
        b->main().duration = second;
        b->main().playOnAwake = false;
    });
}

// Runs frames for `seconds` of game time.
void RunFor(float seconds) {
    const float dt = 0.05f;
    // The small margin stops rounding in the running sum from adding a frame: 0.25 seconds takes
    // five steps of 0.05, not six.
    for (float t = 0; t < seconds - 1e-4f; t += dt) Application::Step(dt);
}

class MorlenUtilsTest : public SceneTest {
  protected:
    // A time source set by a test would otherwise stay in force for the tests after it. The base
    // TearDown must still be called, because it clears the scene hooks.
    void TearDown() override {
        frame::util::Clock::UseRealClocks();
        SceneTest::TearDown();
    }
};

}  // namespace

TEST_F(MorlenUtilsTest, CreateSceneObjectPlacesUnderTheParent) {
    engine::Resources::RegisterBlueprint("UnPack/Crate", [](GameObject&) {});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().setPosition({5, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});

    GameObject* made = Utils::CreateSceneObjectWithName("UnPack/Crate", &parent->transform(), {1, 0, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    EXPECT_EQ(made->transform().localPosition(), Vector3(1, 0, 0));
    // The new object gets a local scale of one and takes on the parent's scale of 2 only through
    // the hierarchy. Its world x is therefore 5 + 2 * 1 = 7.
    EXPECT_EQ(made->transform().localScale(), Vector3::one());
    EXPECT_TRUE(Near(made->transform().position(), {7, 0, 0}));

    // Without a parent the given position is the world position.
    GameObject* root = Utils::CreateSceneObject(engine::Resources::Load<engine::Blueprint>("UnPack/Crate"),
                                                nullptr, {0, 3, 0});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(root->transform().position(), Vector3(0, 3, 0));
}

TEST_F(MorlenUtilsTest, CreateSceneObjectFailuresLogAndGiveNull) {
    engine::LogCapture log;
    EXPECT_EQ(Utils::CreateSceneObjectWithName("", nullptr, {}), nullptr);
    EXPECT_EQ(Utils::CreateSceneObjectWithName("UnPack/Missing", nullptr, {}), nullptr);
    EXPECT_EQ(Utils::CreateSceneObject(nullptr, nullptr, {}), nullptr);
    // The list is compared as a whole, so order and number of messages count too. An empty name is
    // reported before any load, a failed load names its path, and a null blueprint has no path to
    // name.
    EXPECT_EQ(
        log.messages(LogType::Error),
        (std::vector<std::string>{"utils CreateSceneObject blueprintName is empty string:",
                                  "utils CreateSceneObject blueprint is null blueprint string:UnPack/Missing",
                                  "utils CreateSceneObject blueprint is null blueprint"}));
}

TEST_F(MorlenUtilsTest, LoadingGoesThroughTheInstalledLoader) {
    engine::Resources::RegisterBlueprint("Effects/Real", [](GameObject&) {});
    std::vector<std::pair<std::string, int>> asked;
    FrameHooks::Get().scene.loader = [&](const std::string& path, int mode) -> engine::Object* {
        asked.emplace_back(path, mode);
        return engine::Resources::Load("Effects/Real");
    };
    // "Any/Path" is not registered here, so a non-null result shows that the hook's answer was
    // used. The hook must be asked exactly once, with the path unchanged and mode 5.
    EXPECT_NE(Utils::CreateSceneObjectWithName("Any/Path", nullptr, {}), nullptr);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"Any/Path", 5}}));
}

TEST_F(MorlenUtilsTest, PlayEffectLivesForTheLongestDuration) {
    struct Case {
        float duration, first, second, lifetime;
    };
    // The lifetime is the largest of the three times: max(1, 3, 0.5) = 3 and max(2, 0.5, 1) = 2.
    const Case cases[] = {
        {1, 3, 0.5f, 3},  // a system outlasts the asked duration
        {2, 0.5f, 1, 2},  // the asked duration outlasts the systems
    };
    for (const auto& c : cases) {
        engine::Blueprint* fx = RegisterEffect("Effects/Burst", c.first, c.second);
        GameObject* effect = Utils::PlayEffect(fx, Vector3(1, 2, 3), c.duration);
        ASSERT_NE(effect, nullptr);
        // The reference notices the destruction; the raw pointer would go on holding an address
        // that is no longer valid.
        engine::Ref<GameObject> ref(effect);
        EXPECT_EQ(effect->transform().position(), Vector3(1, 2, 3));
        for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>())
            EXPECT_TRUE(ps->isPlaying());
        // The two checks bracket the end of the effect: with a lifetime of 3 it must still exist
        // after 2.9 seconds and be gone after 3.15.
        RunFor(c.lifetime - 0.1f);
        EXPECT_TRUE(ref) << c.lifetime;
        RunFor(0.25f);
        EXPECT_FALSE(ref) << c.lifetime;
    }
}

TEST_F(MorlenUtilsTest, PlayEffectOnANodeAndByName) {
    RegisterEffect("Effects/Spark", 1, 1);
    GameObject* node = GameObject::Create("Muzzle");
    node->transform().setPosition({0, 0, 10});
    GameObject* effect = Utils::PlayEffectWithName("Effects/Spark", &node->transform(), 0);
    ASSERT_NE(effect, nullptr);
    // The node form hangs the effect below the node at local zero, so it also moves with it. The
    // form that takes a point sets a world position instead.
    EXPECT_EQ(effect->transform().parent(), &node->transform());
    EXPECT_EQ(effect->transform().localPosition(), Vector3::zero());
    EXPECT_TRUE(Near(effect->transform().position(), {0, 0, 10}));

    EXPECT_NE(Utils::PlayEffectWithName("Effects/Spark", Vector3(4, 0, 0), 0), nullptr);
    EXPECT_EQ(Utils::PlayEffect(nullptr, Vector3::zero(), 1), nullptr);

    // Capturing starts only here, so whatever the calls above may log is not part of the
    // comparison.
    engine::LogCapture log;
    EXPECT_EQ(Utils::PlayEffectWithName("", Vector3::zero(), 1), nullptr);
    EXPECT_EQ(Utils::PlayEffectWithName("Effects/None", &node->transform(), 1), nullptr);
    EXPECT_EQ(log.messages(LogType::Error),
              (std::vector<std::string>{
                  "utils PlayEffectWithName effectName is empty string:",
                  "utils PlayEffectWithName blueprint is null blueprint string:Effects/None"}));
}

TEST_F(MorlenUtilsTest, CanvasAndWorldPoints) {
    // The resolution puts the screen centre at (400, 300), the pixel on the axis of a camera that
    // is not rotated. The numbers below depend on it.
    engine::Screen::SetResolution(800, 600);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* main = cam->AddComponent<engine::Camera>();
    cam->transform().setPosition({0, 0, -10});

    FakeUi ui;
    FrameHooks::Get().scene.ui = &ui;
    auto* canvas = GameObject::Create("Canvas")->AddComponent<FakeCanvas>();

    // A canvas over the screen: the point is in pixels; the world point lies at the point's depth.
    Vector3 world = Utils::Canvas2World(canvas, {400, 300, 5});
    // The screen centre lies on the main camera's axis, so x and y become 0, and z 5 is kept as
    // the world depth, 15 units in front of the camera.
    EXPECT_TRUE(Near(world, {0, 0, 5})) << world;
    Vector3 screen = main->WorldToScreenPoint(Utils::Canvas2World(canvas, {600, 450, 0}));
    // There and back again: world z 0 is 10 units in front of the camera at z -10, and that
    // distance is the third component of a screen point.
    EXPECT_TRUE(Near(screen, {600, 450, 10}, 1e-2f)) << screen;

    // A canvas drawn by its own camera.
    GameObject* uiCamObject = GameObject::Create("UICamera");
    auto* uiCam = uiCamObject->AddComponent<engine::Camera>();
    uiCamObject->transform().setPosition({100, 0, -10});
    ui.cameras[canvas] = uiCam;
    world = Utils::Canvas2World(canvas, {100, 0, 0});
    // Here the input is a world point in front of the canvas's own camera. That camera stands at x
    // 100, so (100, 0, 0) falls on the screen centre, which for the main camera is x 0, y 0.
    EXPECT_TRUE(Near(world, {0, 0, 0})) << world;

    // World to the canvas rectangle: local points from the rectangle's centre; zero outside it.
    ui.rects[canvas] = engine::Rect(0, 0, 800, 600);
    EXPECT_TRUE(Near(Utils::World2Canvas(canvas, {0, 0, 0}), {0, 0, 0}));
    // A null canvas is treated like one without a camera. The pixel (500, 350) is (100, 50) away
    // from the centre (400, 300).
    Vector3 local = Utils::World2Canvas(canvas, Utils::Canvas2World(nullptr, {500, 350, 0}));
    EXPECT_TRUE(Near(local, {100, 50, 0}, 1e-2f)) << local;
    ui.rects[canvas] = engine::Rect(0, 0, 100, 100);
    // The world origin falls on pixel (400, 300), outside this smaller rectangle, so the bridge
    // refuses it and the result is zero. A point exactly at the centre gives the same value, so
    // the result alone does not tell the two apart.
    EXPECT_EQ(Utils::World2Canvas(canvas, {0, 0, 0}), Vector3::zero());
    EXPECT_EQ(Utils::World2Canvas(nullptr, {0, 0, 0}), Vector3::zero());
}

TEST_F(MorlenUtilsTest, AnimationLengthAndCanvasAttachment) {
    // The component is handed a raw pointer, so this shared pointer has to keep the clip alive
    // while lengths are read.
    auto clip = std::make_shared<engine::AnimationClip>("Wave", 1.25f);
    GameObject* g = GameObject::Create("Waver");
    auto* anim = g->AddComponent<engine::Animation>();
    // An Animation without a clip has length 0, the same answer as for a null object or one
    // without the component.
    EXPECT_EQ(Utils::GetAnimationLen(g), 0.0f);
    anim->setClip(clip.get());
    EXPECT_EQ(Utils::GetAnimationLen(anim), 1.25f);
    EXPECT_EQ(Utils::GetAnimationLen(g), 1.25f);
    EXPECT_EQ(Utils::GetAnimationLen(static_cast<GameObject*>(nullptr)), 0.0f);
    EXPECT_EQ(Utils::GetAnimationLen(GameObject::Create("Still")), 0.0f);

    FakeUi ui;
    FrameHooks::Get().scene.ui = &ui;
    GameObject* panel = GameObject::Create("Panel");
    Utils::AttachCavnvas(panel, true, 7);
    auto* canvas = panel->GetComponent<FakeCanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ui.sorting[canvas], std::make_pair(true, 7));
    // A second attach keeps the one canvas.
    Utils::AttachCavnvas(panel, true, 9);
    EXPECT_EQ(panel->GetComponents<FakeCanvas>().size(), 1u);
    Utils::AttachCavnvas(panel, false, 0);
    // Passing false removes the canvas, but the component is looked for only after a frame has
    // carried the removal out.
    Application::Step(1.0f / 60);
    EXPECT_EQ(panel->GetComponent<FakeCanvas>(), nullptr);
    EXPECT_NO_THROW(Utils::AttachCavnvas(nullptr, true, 1));
}

TEST_F(MorlenUtilsTest, GetRectangleCorners) {
    // The second argument shifts the centre and the third is the full size: x runs over 1 ± 2 and
    // z over 2 ± 3. The height 5 is not carried over. The corners go round the outline from the
    // one with the largest x and z.
    auto corners = Utils::GetRectangle({0, 5, 0}, {1, 2}, {4, 6});
    const std::array<Vector3, 4> expected{Vector3{3, 0, 5}, Vector3{3, 0, -1}, Vector3{-1, 0, -1},
                                          Vector3{-1, 0, 5}};
    EXPECT_EQ(corners, expected);
}

TEST_F(MorlenUtilsTest, PointInPolygon) {
    // A square from (0,0) to (4,4) in the x-z plane, and a concave "U" around x 1..3, z 2..4.
    const std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    const std::vector<Vector3> u{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {3, 0, 4},
                                 {3, 0, 2}, {1, 0, 2}, {1, 0, 4}, {0, 0, 4}};
    // The polygon is held by pointer, so several cases share one shape without copying it.
    struct Case {
        const std::vector<Vector3>* polygon;
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {&square, {2, 9, 2}, true},  // y does not matter
        {&square, {5, 0, 2}, false}, {&square, {-1, 0, 2}, false},
        {&square, {2, 0, 5}, false}, {&square, {2, 0, 0}, true},  // the lower edge belongs
        {&square, {2, 0, 4}, false},                              // the upper edge does not
        {&u, {2, 0, 1}, true},       {&u, {2, 0, 3}, false},      // in the notch
        {&u, {0.5f, 0, 3}, true},    {&u, {3.5f, 0, 3}, true},
    };
    // In z the lower end of an edge counts and the upper end does not, so of two squares joined
    // along z only one claims a point on the common edge.
    for (const auto& c : cases) EXPECT_EQ(Utils::IsPointInPolygon(c.point, *c.polygon), c.inside) << c.point;

    // On a vertical edge neither side counts it; the other edge decides.
    EXPECT_TRUE(Utils::IsPointInPolygon({0, 0, 2}, square));
    // With no vertices there is no edge to cross, so an empty polygon contains nothing.
    EXPECT_FALSE(Utils::IsPointInPolygon({1, 0, 1}, std::vector<Vector3>{}));
}

TEST_F(MorlenUtilsTest, TimestampIsUnixSecondsIn64Bits) {
    using namespace std::chrono;
    frame::util::Clock::setUtcNow(
        [] { return system_clock::time_point(seconds(4102444800LL) + milliseconds(999)); });
    // The 999 milliseconds are dropped, not rounded up. The value exceeds 2147483647, so it would
    // not fit in a signed 32-bit integer.
    EXPECT_EQ(Utils::timestamp(), 4102444800LL);  // 2100-01-01, past 2038
    frame::util::Clock::setUtcNow([] { return system_clock::time_point(milliseconds(-1500)); });
    // Minus 1.5 seconds gives -1; rounding down would give -2.
    EXPECT_EQ(Utils::timestamp(), -1);  // truncated toward zero
    EXPECT_EQ(Utils::_serverlocalTimeSpan.count(), 0);
}
