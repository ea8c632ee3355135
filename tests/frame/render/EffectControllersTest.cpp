/*
 * Steps the application with chosen frame lengths and checks two effect components, a decal that
 * fades along a color gradient and a scan wave drawn by cameras, plus FullTurbo. Both effects
 * advance with elapsed time, so the expected colors and distances follow from the steps. The scan
 * flag is static and shared by the controllers, whereas distance and elapsed time are kept per
 * controller. A controller's first frame clears that flag, so a scan test steps once before it
 * begins a scan.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/SpriteRenderer.h"
#include "frame/FrameHooks.h"
#include "frame/render/FullTurbo.h"
#include "frame/render/FxParticleDecalCtrl.h"
#include "frame/render/ScanEffectController.h"

using engine::Application;
using engine::Color;
using engine::GameObject;

namespace {

// A decal fading from opaque red to clear blue over its life, tinted half-transparent.
class DecalTest : public RenderTest {
  protected:
    GameObject* decal = nullptr;
    FxParticleDecalCtrl* ctrl = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        decal = GameObject::Create("Decal");
        // Inactive before the component is added, so the decal's life begins when a test switches
        // the object on.
        decal->SetActive(false);
        sprite = decal->AddComponent<engine::SpriteRenderer>();
        ctrl = decal->AddComponent<FxParticleDecalCtrl>();
        ctrl->spriteRender = sprite;
        // The life in seconds: the gradient keys below run over 0 to 1 of this span.
        ctrl->TimeMultiplier = 2.0f;
        // Multiplies the gradient during the fade and is the plain color the sprite gets back at
        // the end.
        ctrl->oldColor = Color(1, 1, 1, 0.5f);
        ctrl->Color.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    }
};

}  // namespace

TEST_F(DecalTest, FadesThroughTheGradientThenSwitchesOff) {
    Application::Step(0.5f);  // time passes before the pool enables it
    decal->SetActive(true);
    EXPECT_TRUE(ctrl->canUpdate);
    // Half a second had passed before enabling, so age counts from there and not from zero.
    EXPECT_FLOAT_EQ(ctrl->startTime, 0.5f);

    Application::Step(0.5f);
    // A quarter of its life: gradient at 0.25 times the tint.
    EXPECT_EQ(sprite->color(), Color(0.75f, 0, 0.25f, 0.75f * 0.5f));
    Application::Step(1.0f);
    EXPECT_EQ(sprite->color(), Color(0.25f, 0, 0.75f, 0.25f * 0.5f));
    EXPECT_TRUE(decal->activeSelf());

    // At the full 2 seconds the decal restores its tint and goes inactive; it does not stay on the
    // clear end color.
    Application::Step(0.5f);
    EXPECT_FALSE(ctrl->canUpdate);
    EXPECT_EQ(sprite->color(), Color(1, 1, 1, 0.5f));
    EXPECT_FALSE(decal->activeSelf());
}

TEST_F(DecalTest, EnabledAgainItStartsOverFromTheGradientStart) {
    decal->SetActive(true);
    for (int i = 0; i < 5; ++i) Application::Step(0.5f);
    ASSERT_FALSE(decal->activeSelf());

    decal->SetActive(true);
    EXPECT_TRUE(ctrl->canUpdate);
    Application::Step(0.2f);
    // 0.2 of 2 seconds is a tenth of the life; a startTime kept from the first run would have
    // ended the decal at once.
    EXPECT_EQ(sprite->color(), Color(0.9f, 0, 0.1f, 0.9f * 0.5f));
    EXPECT_TRUE(decal->activeSelf());
}

TEST_F(DecalTest, WithoutASpriteItStillSwitchesOff) {
    ctrl->spriteRender = nullptr;
    decal->SetActive(true);
    // Three one-second frames pass the 2-second life, so both fading and ending run without a
    // sprite.
    EXPECT_NO_THROW(Application::StepFrames(3, 1.0f));
    EXPECT_FALSE(decal->activeSelf());
}

namespace {

class ScanTest : public RenderTest {
  protected:
    std::shared_ptr<engine::Material> mat = std::make_shared<engine::Material>("Scan", nullptr);
    ScanEffectController* scan = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        GameObject* g = GameObject::Create("Main Camera");
        camera = g->AddComponent<engine::Camera>();
        scan = g->AddComponent<ScanEffectController>();
        scan->scanMat = mat.get();
    }
};

}  // namespace

TEST_F(ScanTest, FirstFrameAsksForDepthAndStopsAnyScan) {
    // Set by hand to show that a scan flagged before the first frame does not survive it.
    ScanEffectController::mIsScanning = true;
    Application::Step(0.1f);
    EXPECT_EQ(camera->depthTextureMode(), engine::DepthTextureMode::Depth);
    EXPECT_FALSE(ScanEffectController::mIsScanning);
    EXPECT_EQ(scan->mDis, 0.0f);
}

TEST_F(ScanTest, AScanTravelsForItsDurationAndDrawsEachFrame) {
    const float dt = 0.125f;  // exact in binary, so the end falls on a known frame
    Application::Step(dt);
    int blits = engine::Graphics::blitCount();
    ScanEffectController::BeginScan();
    for (int i = 0; i < 8; ++i) Application::Step(dt);
    // Eight steps of 0.125 make one second, so the wave travels 5 units per second.
    EXPECT_FLOAT_EQ(scan->mDis, 5.0f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScanDistance"), 5.0f);
    EXPECT_EQ(engine::Graphics::blitCount(), blits + 8);
    EXPECT_EQ(engine::Graphics::lastBlit().material.get(), mat.get());
    EXPECT_EQ(engine::Graphics::lastBlit().destination.get(), nullptr);  // the screen

    // A second start in the middle goes on from where the wave is; at exactly 2 seconds it still runs.
    ScanEffectController::BeginScan();
    for (int i = 0; i < 8; ++i) Application::Step(dt);
    EXPECT_FLOAT_EQ(scan->mDis, 10.0f);
    EXPECT_TRUE(ScanEffectController::mIsScanning);

    // Past the duration the scan ends and the shader is told distance 0.
    Application::Step(dt);
    // The 17th step brings the time to 2.125 seconds.
    EXPECT_FALSE(ScanEffectController::mIsScanning);
    EXPECT_EQ(scan->mDis, 0.0f);
    EXPECT_EQ(scan->scanTimeDelta, 0.0f);
    EXPECT_EQ(mat->GetFloat("_ScanDistance"), 0.0f);
    Application::Step(dt);
    EXPECT_EQ(scan->mDis, 0.0f);
}

TEST_F(ScanTest, TheDevelopmentKeyStartsAScanAndOnlyEnabledCamerasDraw) {
    bool held = false;
    FrameHooks::Get().render.scanKey = [&] { return held; };
    Application::Step(0.1f);
    held = true;
    Application::Step(0.1f);  // the key is read after this frame's scan step
    held = false;
    EXPECT_TRUE(ScanEffectController::mIsScanning);
    EXPECT_EQ(scan->mDis, 0.0f);
    Application::Step(0.1f);
    // The scan begun last frame moves for the first time here: 0.1 seconds at 5 units per second.
    EXPECT_NEAR(scan->mDis, 0.5f, 1e-5f);

    int blits = engine::Graphics::blitCount();
    // Either one disabled is enough to stop the drawing: first the camera, then the controller.
    camera->setEnabled(false);
    Application::Step(0.1f);
    EXPECT_EQ(engine::Graphics::blitCount(), blits);
    camera->setEnabled(true);
    scan->setEnabled(false);
    Application::Step(0.1f);
    EXPECT_EQ(engine::Graphics::blitCount(), blits);

    // Without a scan material the picture is still passed through.
    scan->setEnabled(true);
    scan->scanMat = nullptr;
    Application::Step(0.1f);
    EXPECT_EQ(engine::Graphics::blitCount(), blits + 1);
    EXPECT_EQ(engine::Graphics::lastBlit().material.get(), nullptr);
}

TEST_F(ScanTest, OneScanRunsOnEveryCameraAndEndsOnEvery) {
    GameObject* second = GameObject::Create("Second Camera");
    second->AddComponent<engine::Camera>();
    auto* other = second->AddComponent<ScanEffectController>();
    auto otherMat = std::make_shared<engine::Material>("Scan2", nullptr);
    // A material of its own, so the distance written by this controller can be read apart from the
    // first one's.
    other->scanMat = otherMat.get();
    const float dt = 0.125f;
    Application::Step(dt);

    ScanEffectController::BeginScan();
    for (int i = 0; i < 4; ++i) Application::Step(dt);
    EXPECT_FLOAT_EQ(scan->mDis, 2.5f);
    EXPECT_FLOAT_EQ(other->mDis, 2.5f);

    // The first camera ends the scan before the second one updates; neither keeps a wave.
    for (int i = 0; i < 13; ++i) Application::Step(dt);
    // 4 + 13 steps are 2.125 seconds, one step past the last running frame.
    EXPECT_FALSE(ScanEffectController::mIsScanning);
    EXPECT_EQ(scan->mDis, 0.0f);
    EXPECT_EQ(other->mDis, 0.0f);
    EXPECT_EQ(otherMat->GetFloat("_ScanDistance"), 0.0f);

    // The next scan starts both from the beginning.
    ScanEffectController::BeginScan();
    Application::Step(dt);
    // One step from zero: 0.125 * 5. Time left over from the last scan would show up as a larger
    // distance.
    EXPECT_FLOAT_EQ(other->mDis, 0.625f);
    EXPECT_TRUE(ScanEffectController::mIsScanning);
}

TEST_F(RenderTest, FullTurboDoesNothing) {
    GameObject* g = GameObject::Create("Turbo");
    g->AddComponent<FullTurbo>();
    // Two frames, so that work done at the first frame and on later ones both get a turn.
    EXPECT_NO_THROW(Application::StepFrames(2));
    EXPECT_TRUE(g->activeSelf());
}
