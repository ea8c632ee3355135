/*
 * Checks the projector that draws character shadows through a second camera, and the function that
 * fits that camera to a box. The first frame builds the light camera, its texture and the
 * projector material; addShadowCaster then collects renderers and sets the target, and trackMoving
 * starts following and schedules a fit half a second later. The fit joins the casters' bounds,
 * hands the box to the lightCameraFitter hook and copies the camera's lens values to the
 * projector. Tests therefore step once before tracking, and then far enough to pass the half
 * second.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "RenderFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "frame/FrameHooks.h"
#include "frame/render/ShadowProjector.h"

using engine::Application;
using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

namespace {

bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).magnitude() < eps;
}

class ShadowProjectorTest : public RenderTest {
  protected:
    GameObject* holder = nullptr;
    engine::Projector* projector = nullptr;
    ShadowProjector* shadow = nullptr;
    engine::Shader* replace = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        engine::Shader::Register("HostEffects/ShadowProjector");
        replace = engine::Shader::Register("HostEffects/ShadowReplace");
        holder = GameObject::Create("ShadowProjector");
        holder->transform().setPosition({0, 10, 0});
        // This turn makes the holder's forward axis point down, from 10 units above the ground
        // plane.
        holder->transform().setEulerAngles({90, 0, 0});  // looking down
        projector = holder->AddComponent<engine::Projector>();
        shadow = holder->AddComponent<ShadowProjector>();
        // Set after the component is added but before the first step, which is when the light
        // camera takes it.
        shadow->shadowReplaceShader = replace;
    }

    // An arrow with a skinned mesh of the given world bounds.
    engine::Transform* Arrow(Vector3 at, Bounds bounds) {
        GameObject* arrow = GameObject::Create("Arrow");
        arrow->transform().setPosition(at);
        // The bounds don't follow the transform, so a test can put the mesh box and the arrow in
        // different places.
        arrow->AddComponent<engine::SkinnedMeshRenderer>()->setBounds(bounds);
        return &arrow->transform();
    }
};

}  // namespace

TEST_F(ShadowProjectorTest, FirstFrameMakesTheLightCameraAndTheProjectorMaterial) {
    Application::Step(1.0f / 60);
    engine::Camera* camera = shadow->_lightCamera;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), holder);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->cullingMask(), 1 << kShadowLayer);
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::SolidColor);
    // Zero alpha everywhere leaves the texture empty wherever no caster is drawn.
    EXPECT_EQ(camera->backgroundColor(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(camera->replacementShader(), replace);
    EXPECT_EQ(camera->replacementTag(), "RenderType");

    engine::RenderTexture* tex = camera->targetTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(shadow->_shadowTex.get(), tex);
    EXPECT_EQ(tex->width(), 512);
    EXPECT_EQ(tex->height(), 512);
    EXPECT_EQ(tex->depth(), 0);
    EXPECT_EQ(tex->format(), engine::RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(tex->filterMode(), engine::FilterMode::Bilinear);

    EXPECT_EQ(shadow->_projector.get(), projector);
    engine::Material* mat = projector->material();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->shader(), engine::Shader::Find("HostEffects/ShadowProjector"));
    EXPECT_FLOAT_EQ(mat->GetFloat("_shadowfactor"), 0.2f);
    // This shared texture is the link between the two halves: the light camera writes it and the
    // projector's material reads it.
    EXPECT_EQ(mat->GetTexture("_ShadowTex"), tex);
    // The same bit, 1 << 20, is the only layer the camera draws and the one the projector skips,
    // so casters don't receive their own projected shadow.
    EXPECT_EQ(projector->ignoreLayers(), 1 << kShadowLayer);
}

// A light camera set beforehand turns off the whole setup, not just the camera: the projector is
// still found but gets no material.
TEST_F(ShadowProjectorTest, APresetLightCameraIsKept) {
    GameObject* other = GameObject::Create("Light");
    auto* preset = other->AddComponent<engine::Camera>();
    shadow->_lightCamera = preset;
    Application::Step(1.0f / 60);
    EXPECT_EQ(shadow->_lightCamera.get(), preset);
    EXPECT_EQ(holder->GetComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(projector->material(), nullptr);
    EXPECT_EQ(shadow->_projector.get(), projector);
}

TEST_F(ShadowProjectorTest, CastersWithoutASkinnedMeshOnlyBecomeTheTarget) {
    engine::Transform* arrow = Arrow({0, 1, 0}, Bounds({0, 1, 0}, {1, 1, 1}));
    GameObject* plain = GameObject::Create("Plain");
    shadow->addShadowCaster(nullptr);
    EXPECT_EQ(shadow->m_target.get(), nullptr);
    shadow->addShadowCaster(arrow);
    shadow->addShadowCaster(&plain->transform());
    ASSERT_EQ(shadow->CasterTarget.size(), 1u);
    EXPECT_EQ(shadow->CasterTarget[0].get(), arrow->gameObject().GetComponent<engine::SkinnedMeshRenderer>());
    // The target is the last transform added, whether or not it has a mesh to cast with.
    EXPECT_EQ(shadow->m_target.get(), &plain->transform());
}

TEST_F(ShadowProjectorTest, TrackingFollowsTheTargetAndFitsHalfASecondLater) {
    std::vector<Bounds> fitted;
    // Stands in for the real fit, recording the box and setting values that all differ from each
    // other, so a mixed-up copy to the projector would show.
    FrameHooks::Get().render.lightCameraFitter = [&](const Bounds& box, engine::Camera& camera) {
        fitted.push_back(box);
        camera.setOrthographic(true);
        camera.setAspect(2.0f);
        camera.setOrthographicSize(3.0f);
        camera.setNearClipPlane(0.5f);
        camera.setFarClipPlane(40.0f);
    };
    Application::Step(1.0f / 60);
    // Switched off so that the check after trackMoving proves that tracking turns the holder on
    // again.
    holder->SetActive(false);

    engine::Transform* arrow = Arrow({1, 1, 0}, Bounds({4, 1, 2}, {2, 2, 2}));
    shadow->addShadowCaster(arrow);
    // A caster that is gone by the fit adds nothing.
    shadow->addShadowCaster(Arrow({0, 0, 0}, Bounds({-50, 0, 0}, {1, 1, 1})));
    engine::Destroy(&shadow->CasterTarget[1]->gameObject());
    // Lets the destruction finish before the fit, leaving a dead entry in the caster list.
    Application::Step(1.0f / 60);
    // The destroyed arrow was the last one added and so the target; adding the first again makes
    // it the target, and its box can't change the joined bounds.
    shadow->addShadowCaster(arrow);

    shadow->trackMoving();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(shadow->m_followTarget);
    // Despite its name, this stays false until the delayed fit has run.
    EXPECT_FALSE(shadow->isMoving);

    arrow->setPosition({3, 1, 2});
    Application::Step(0.1f);
    // The distance to the target is kept from the start of tracking: (0, 10, 0) - (1, 1, 0) = (-1,
    // 9, 0), and the arrow at (3, 1, 2) plus that gives (2, 10, 2).
    EXPECT_TRUE(Near(holder->transform().position(), {2, 10, 2})) << holder->transform().position();
    EXPECT_TRUE(fitted.empty());

    // Brings the total to 0.6 s, past the delay; the single recorded box shows that the fit
    // doesn't repeat on each frame.
    for (int i = 0; i < 5; ++i) Application::Step(0.1f);
    ASSERT_EQ(fitted.size(), 1u);
    EXPECT_TRUE(shadow->isMoving);
    // The caster's box (3..5, 0..2, 1..3) grown to hold the origin, then by the offset of 1 on every side.
    EXPECT_TRUE(Near(fitted[0].min(), {-1, -1, -1})) << fitted[0].min();
    // Had the destroyed caster at x = -50 counted, the minimum x would be -51.5 instead of -1.
    EXPECT_TRUE(Near(fitted[0].max(), {6, 3, 4})) << fitted[0].max();
    EXPECT_FLOAT_EQ(projector->aspectRatio(), 2.0f);
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(projector->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(projector->farClipPlane(), 40.0f);
}

TEST_F(ShadowProjectorTest, TrackingWithoutATargetDoesNotFollow) {
    Application::Step(1.0f / 60);
    shadow->trackMoving();
    EXPECT_FALSE(shadow->m_followTarget);
    // 40 frames of 1/60 s are about 0.67 s, enough for the delayed fit to run even with no target
    // and no casters.
    EXPECT_NO_THROW(Application::StepFrames(40, 1.0f / 60));
    EXPECT_TRUE(shadow->isMoving);
}

TEST_F(ShadowProjectorTest, AProjectorDestroyedBeforeTheFitIsLeftAlone) {
    Application::Step(1.0f / 60);
    shadow->addShadowCaster(Arrow({0, 0, 0}, Bounds({0, 0, 0}, {1, 1, 1})));
    shadow->trackMoving();
    // The fit is already scheduled here, so it comes due after its projector has gone.
    engine::Destroy(holder);
    EXPECT_NO_THROW(Application::StepFrames(40, 1.0f / 60));
}

TEST(ShadowLightCameraFit, TheBoxFillsTheViewBetweenTheClipPlanes) {
    struct Case {
        Vector3 euler;
        Bounds box;
    };
    // One light straight down, one turned about two axes so that the box lies askew in the view,
    // and a box without size, which must still land inside it.
    const Case cases[] = {
        {{90, 0, 0}, Bounds({0, 0, 0}, {4, 2, 2})},
        {{50, 30, 0}, Bounds({3, 1, -2}, {2, 6, 1})},
        {{0, 0, 0}, Bounds({0, 0, 5}, {0, 0, 0})},
    };
    for (const auto& c : cases) {
        GameObject* g = GameObject::Create("Light");
        g->transform().setEulerAngles(c.euler);
        auto* camera = g->AddComponent<engine::Camera>();
        RenderHooks::FitLightCameraToBox(c.box, *camera);
        EXPECT_TRUE(camera->orthographic());
        Vector3 mn = c.box.min(), mx = c.box.max();
        float maxU = 0, maxV = 0;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the minimum or maximum on each axis: i = 5 takes maximum
            // x, minimum y and maximum z.
            Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
            Vector3 v = camera->WorldToViewportPoint(corner);
            EXPECT_GE(v.x, -1e-3f);
            EXPECT_LE(v.x, 1 + 1e-3f);
            EXPECT_GE(v.y, -1e-3f);
            EXPECT_LE(v.y, 1 + 1e-3f);
            // Viewport z is the distance in front of the camera in world units, so it is compared
            // with the clip planes and not with 0 to 1.
            EXPECT_GE(v.z, camera->nearClipPlane() - 1e-3f);
            EXPECT_LE(v.z, camera->farClipPlane() + 1e-3f);
            maxU = std::max(maxU, std::fabs(v.x - 0.5f));
            maxV = std::max(maxV, std::fabs(v.y - 0.5f));
        }
        // Filled: the box reaches the edges of the view.
        if (c.box.extents.magnitude() > 0) {
            // A distance of 0.5 from the middle is the edge. Reaching it on both axes needs the
            // aspect as well as the size to match the box; a box without size can't reach it and
            // is skipped.
            EXPECT_NEAR(maxU, 0.5f, 1e-3f);
            EXPECT_NEAR(maxV, 0.5f, 1e-3f);
        }
    }
}
