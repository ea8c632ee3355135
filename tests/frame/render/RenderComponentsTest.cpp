/*
 * Checks four scene components by building objects, stepping the engine by hand and reading back
 * transforms, materials and cameras. The shadow plane tests call Initialize themselves and then
 * step, because placing the shadow and following the model are separate stages. The pulse and
 * shader tests give the object its mesh renderer and material before adding the component under
 * test. Blueprints and shaders are found by name in shared registries, so what a test registers or
 * removes decides what the component can use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "frame/render/RefreshShader.h"
#include "frame/render/RenderToCubeMap.h"
#include "frame/render/ShadowPlane.h"
#include "frame/render/TransformLightProbPower.h"

using engine::Application;
using engine::GameObject;
using engine::Vector3;

namespace {

// Compares by the length of the difference, so eps bounds all three axes together. The default is
// a tenth of the 0.01 that separates the two shadow heights checked below, so they can't be
// confused.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).magnitude() < eps;
}

// A ground box whose top is at y = `top`, 100 units wide.
void Ground(float top) {
    GameObject* g = GameObject::Create("Ground");
    // The position is the middle of the box: for top = 2 the centre goes to 1.5 and the box spans
    // 1 to 2.
    g->transform().setPosition({0, top - 0.5f, 0});
    g->AddComponent<engine::BoxCollider>()->setSize({100, 1, 100});
}

class ShadowPlaneTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // An empty blueprint is enough, since the tests look only at the created object's name,
        // parent and placement.
        engine::Resources::RegisterBlueprint("UnPack/ShadowPlane", [](GameObject&) {});
    }
    void TearDown() override {
        engine::Resources::Unregister("UnPack/ShadowPlane");
        RenderTest::TearDown();
    }
};

}  // namespace

TEST_F(ShadowPlaneTest, LaysTheShadowOnTheGroundAndKeepsItUnderTheModel) {
    Ground(2.0f);
    GameObject* target = GameObject::Create("Target");
    target->transform().setPosition({3, 5, 1});
    GameObject* model = GameObject::Create("Model", &target->transform());
    model->AddComponent<engine::Animation>();
    auto* plane = target->AddComponent<ShadowPlane>();

    plane->Initialize();
    ASSERT_TRUE(plane->m_obShadow);
    EXPECT_EQ(plane->m_obShadow->name(), "ShadowPlane");
    EXPECT_EQ(plane->m_obTransform.get(), &model->transform());
    EXPECT_EQ(plane->m_obShadow->transform().parent(), &model->transform());
    EXPECT_NEAR(plane->m_rayhit.point.y, 2.0f, 1e-4f);
    // The ray went down 4 units ahead of the object.
    EXPECT_TRUE(Near(plane->m_obShadow->transform().position(), {3, 2.01f, 5}));

    target->transform().setPosition({-6, 9, 0});
    model->transform().setLocalEulerAngles({0, 45, 0});
    Application::Step(1.0f / 60);
    // The height still comes from the ground hit at 2, now 0.02 above it, although the target rose
    // to 9. The 4 unit lead in z is gone: the shadow sits straight under the model, which shares
    // the target's position.
    EXPECT_TRUE(Near(plane->m_obShadow->transform().position(), {-6, 2.02f, 0}));
    // The shadow is a child of the model, which has just turned by 45 degrees, so zero world
    // angles show that the step resets the rotation.
    EXPECT_TRUE(Near(plane->m_obShadow->transform().eulerAngles(), {0, 0, 0}));

    // Once made, the shadow object is kept.
    GameObject* first = plane->m_obShadow.get();
    plane->Initialize();
    EXPECT_EQ(plane->m_obShadow.get(), first);
}

// Takes away one need at a time: first there is no ground to hit, then ground but no blueprint. A
// failed Initialize leaves the component able to try again, and the last call succeeds once both
// are there.
TEST_F(ShadowPlaneTest, NoGroundOrNoBlueprintMakesNoShadow) {
    GameObject* target = GameObject::Create("Target");
    auto* plane = target->AddComponent<ShadowPlane>();
    plane->Initialize();
    EXPECT_FALSE(plane->m_obShadow);

    Ground(0.0f);
    engine::Resources::Unregister("UnPack/ShadowPlane");
    plane->Initialize();
    EXPECT_FALSE(plane->m_obShadow);
    EXPECT_NO_THROW(Application::Step(1.0f / 60));

    // Without an animation below it the shadow follows the object itself.
    engine::Resources::RegisterBlueprint("UnPack/ShadowPlane", [](GameObject&) {});
    plane->Initialize();
    ASSERT_TRUE(plane->m_obShadow);
    EXPECT_EQ(plane->m_obTransform.get(), &target->transform());
}

TEST_F(RenderTest, LightProbePowerPulsesOncePerSecond) {
    struct Case {
        float blinkTime;
        float peak;   // highest value in the first second
        float atOne;  // value after one second
    };
    // The value is 0.4 + 0.3 * t. With a blinkTime of 0.9 it climbs to 0.4 + 0.27 = 0.67, then
    // falls for 0.1 s and loses 0.03, which gives 0.64.
    const Case cases[] = {
        {0.5f, 0.55f, 0.4f},   // the defaults: up for half a second, down for the other half
        {0.9f, 0.67f, 0.64f},  // up for 0.9 s, down for 0.1 s
        {1.5f, 0.7f, 0.7f},    // always up: t stops at 1
    };
    const float dt = 1.0f / 100;
    for (const auto& c : cases) {
        GameObject* g = GameObject::Create("Probe");
        auto material = std::make_shared<engine::Material>(nullptr);
        g->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material.get());
        auto* pulse = g->AddComponent<TransformLightProbPower>();
        pulse->blinkTime = c.blinkTime;
        // Holds before any step, so the material is picked up while the component is being added;
        // the renderer has to be there first.
        ASSERT_EQ(pulse->mMat.get(), material.get());

        Application::Step(dt);
        EXPECT_NEAR(material->GetFloat("_LightProbeInt"), 0.4f + 0.3f * dt, 1e-4f);
        float peak = 0;
        // Starts at 1 because one step was already taken, so the loop ends after exactly 100
        // steps, one second.
        for (int i = 1; i < 100; ++i) {
            Application::Step(dt);
            peak = std::max(peak, material->GetFloat("_LightProbeInt"));
        }
        // The tolerance is two steps' worth of change, 0.006, as the turn may fall a step early or
        // late.
        EXPECT_NEAR(peak, c.peak, 0.3f * 2 * dt) << c.blinkTime;
        EXPECT_NEAR(material->GetFloat("_LightProbeInt"), c.atOne, 0.3f * 2 * dt) << c.blinkTime;
        engine::Destroy(g);
    }

    // Without a mesh renderer there is nothing to pulse.
    auto* alone = GameObject::Create("Alone")->AddComponent<TransformLightProbPower>();
    EXPECT_NO_THROW(Application::Step(dt));
    EXPECT_FALSE(alone->mMat);
    // Without a material the clock doesn't advance either.
    EXPECT_EQ(alone->t, 0.0f);
}

TEST_F(RenderTest, RefreshShaderTakesTheRegisteredShaderOfTheSameName) {
    engine::Shader* registered = engine::Shader::Register("Mobile/Diffuse");
    engine::Shader bundled("Mobile/Diffuse");  // the copy a bundle brought
    engine::Material material("Crate", &bundled);
    GameObject* g = GameObject::Create("Crate");
    g->AddComponent<engine::MeshRenderer>()->setSharedMaterial(&material);
    g->AddComponent<RefreshShader>();
    Application::Step(1.0f / 60);
    // Both shaders have the same name, so only comparing addresses tells whether the swap took
    // place.
    EXPECT_EQ(material.shader(), registered);

    // An unknown shader name keeps the material's shader.
    engine::Shader odd("Nowhere/Odd");
    engine::Material other("Odd", &odd);
    GameObject* h = GameObject::Create("Odd");
    h->AddComponent<engine::MeshRenderer>()->setSharedMaterial(&other);
    h->AddComponent<RefreshShader>();
    GameObject::Create("Bare")->AddComponent<RefreshShader>();
    EXPECT_NO_THROW(Application::Step(1.0f / 60));
    EXPECT_EQ(other.shader(), &odd);
}

TEST_F(RenderTest, RenderToCubemapLeavesNoCameraBehind) {
    GameObject* g = GameObject::Create("Probe");
    auto* r = g->AddComponent<RenderToCubeMap>();
    engine::Cubemap cube(128);
    GameObject* target = GameObject::Create("Target");
    target->transform().setPosition({1, 2, 3});

    auto cameras = [] { return engine::FindObjectsOfType<engine::Camera>(true).size(); };
    r->renderToCubemap();  // neither set
    r->Target = &target->transform();
    r->renderToCubemap();  // no cube map
    r->newOne = &cube;
    r->renderToCubemap();
    // The test adds no camera of its own and takes no step after the calls, so the temporary
    // camera must be gone by the time renderToCubemap returns.
    EXPECT_EQ(cameras(), 0u);
    EXPECT_EQ(GameObject::Find("Cubemap_Camera"), nullptr);
}
