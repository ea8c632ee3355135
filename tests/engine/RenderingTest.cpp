/*
 * Exercises the rendering classes without drawing a frame, by setting state and reading it back
 * through getters. Cameras and lights take their pose from the transform of the object they sit
 * on, so the expected points and directions are derived from that transform. Shaders come from a
 * registry keyed by name, and materials point at them. Meshes, materials and textures belong to
 * the test and are handed over as raw pointers, so they must outlive the calls that use them.
 * Refused input is checked by the old value staying in place, in some cases with a logged message
 * too.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(RenderingCamera, ProjectionsRoundTripTable) {
    struct Case {
        const char* name;
        bool ortho;
        float fov;
        Vector3 pos;
        Vector3 euler;
        int width, height;
        RenderTexture* target;
    };
    // Declared outside the loop because the last row keeps its address. It is square, unlike the
    // 1080x1920 screen of that row, so a camera that used the wrong size would report aspect
    // 0.5625 instead of 1.
    RenderTexture rt(512, 512);
    const Case cases[] = {
        {"perspective portrait", false, 60, {0, 0, 0}, {0, 0, 0}, 1080, 1920, nullptr},
        {"perspective turned and moved", false, 35, {3, 2, -7}, {20, 45, 0}, 1920, 1080, nullptr},
        {"orthographic", true, 60, {1, 5, 0}, {90, 0, 0}, 800, 600, nullptr},
        {"into a render texture", false, 50, {0, 1, -3}, {0, 10, 0}, 1080, 1920, &rt},
    };
    // These are offsets in the camera's own space, turned into world points below. Their z is
    // positive, which keeps them in front of the camera in whatever pose a row gives it, and
    // doubles as the expected depth.
    const Vector3 worldPoints[] = {{0, 0, 10}, {1.5f, -2, 6}, {-4, 3, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        Screen::SetResolution(c.width, c.height);
        auto* g = GameObject::Create("cam");
        g->transform().setPosition(c.pos);
        g->transform().setEulerAngles(c.euler);
        auto* cam = g->AddComponent<Camera>();
        cam->setOrthographic(c.ortho);
        cam->setFieldOfView(c.fov);
        cam->setTargetTexture(c.target);
        // A target texture takes the place of the screen for both the aspect and the pixel
        // coordinates.
        float w = c.target ? 512.0f : static_cast<float>(c.width),
              h = c.target ? 512.0f : static_cast<float>(c.height);
        EXPECT_FLOAT_EQ(cam->aspect(), w / h);
        for (Vector3 local : worldPoints) {
            Vector3 p = g->transform().TransformPoint(local);  // in front of the camera
            Vector3 v = cam->WorldToViewportPoint(p);
            // Rounding error grows with distance, so the tolerance does too: 0.0014 at depth 6 and
            // 0.0042 at depth 20.
            ExpectNear(cam->ViewportToWorldPoint(v), p, 2e-4f * (1 + local.z));
            Vector3 s = cam->WorldToScreenPoint(p);
            // Screen coordinates are the viewport ones scaled to pixels; z passes through
            // unscaled, and the way back to the world needs it.
            ExpectNear(s, {v.x * w, v.y * h, v.z}, 1e-2f);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-4f * (1 + local.z));
            // Viewport z is the distance along the camera's forward axis in world units, not a
            // depth squeezed into 0 to 1.
            EXPECT_NEAR(v.z, local.z, 1e-3f);
            // The ray through the screen point passes through the world point.
            Ray r = cam->ScreenPointToRay(s);
            // Measured from the ray's own origin, not the camera position: orthographic rays run
            // parallel and start at different points.
            Vector3 toP = p - r.origin;
            EXPECT_NEAR(Vector3::Angle(r.direction, toP), 0.0f, 0.05f);
        }
        // The centre of the view is on the forward axis.
        ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 4}), c.pos + g->transform().forward() * 4, 1e-4f);
    }
}

TEST(RenderingCamera, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* ui = GameObject::Create("UICamera");
    ui->AddComponent<Camera>();
    auto* a = GameObject::Create("Main Camera");
    a->setTag("MainCamera");
    auto* cam = a->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->setEnabled(false);
    // The untagged UI camera is still enabled here, so null shows there is no fallback to some
    // other camera.
    EXPECT_EQ(Camera::main(), nullptr);
    cam->setEnabled(true);
    cam->setClearFlags(CameraClearFlags::Depth);
    cam->setDepth(1);
    cam->setCullingMask(1 << 8);
    Shader* replace = Shader::Register("Hidden/Depth");
    cam->SetReplacementShader(replace, "RenderType");
    EXPECT_EQ(cam->replacementShader(), replace);
    EXPECT_EQ(cam->replacementTag(), "RenderType");
    cam->ResetReplacementShader();
    EXPECT_EQ(cam->replacementShader(), nullptr);
    // The tag doesn't matter for this list: both cameras are in it.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST(RenderingMaterials, ShadersPropertiesKeywordsAndCopies) {
    LogCapture log;
    EXPECT_EQ(Shader::Find("Custom/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Shader.Find: no shader named \"Custom/Missing\"."));
    Shader* gray = Shader::Register("Custom/Gray");
    EXPECT_EQ(Shader::Find("Custom/Gray"), gray);
    // Registering a taken name gives back the existing shader, so pointers already held still
    // match.
    EXPECT_EQ(Shader::Register("Custom/Gray"), gray);

    Material m("Shield", gray);
    m.SetFloat("_Cutoff", 0.3f);
    m.SetColor("_Color", Color::red());
    m.SetVector("_Wind", {1, 2, 3, 4});
    Texture2D tex("noise", 4, 4);
    m.setMainTexture(&tex);
    // Offsets are kept per property name, and this one has no texture set. "_MainTex" has a
    // texture but no offset, and reads zero below.
    m.SetTextureOffset("_NormalMap", {0.1f, 0.2f});
    m.EnableKeyword("GRAY_OFF");
    m.EnableKeyword("METALLIC_ON");
    m.DisableKeyword("GRAY_OFF");
    m.setShader(nullptr);  // refused
    EXPECT_EQ(m.shader(), gray);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.3f);
    EXPECT_EQ(m.color(), Color::red());
    EXPECT_EQ(m.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.mainTexture(), &tex);
    EXPECT_EQ(m.GetTextureOffset("_NormalMap"), Vector2(0.1f, 0.2f));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_FALSE(m.IsKeywordEnabled("GRAY_OFF"));
    EXPECT_TRUE(m.IsKeywordEnabled("METALLIC_ON"));

    // The copy starts with the same properties and keywords but has its own identity and storage:
    // 0.9 written here leaves 0.3 in the source.
    Material copy(m);
    copy.setName(m.name() + "(Copy)");
    copy.SetFloat("_Cutoff", 0.9f);
    EXPECT_EQ(copy.name(), "Shield(Copy)");
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.3f);
    EXPECT_TRUE(copy.IsKeywordEnabled("METALLIC_ON"));
    Shader::Unregister("Custom/Gray");
}

TEST(RenderingRenderers, SharedAndInstanceMaterialsAndBounds) {
    Shader* s = Shader::Register("Standard");
    Material body("Body", s), glow("Glow", s);
    auto* g = GameObject::Create("target");
    g->transform().setPosition({0, 1, 0});
    g->transform().setLocalScale({2, 2, 2});
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // The order of the corners decides which way the face looks. For 0, 1, 2 the edges are (0,2,0)
    // and (2,2,0), whose cross product is (0,0,-4), hence a normal of back.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[0], Vector3::back());
    g->AddComponent<MeshFilter>()->setSharedMesh(mesh.get());
    auto* r = g->AddComponent<MeshRenderer>();
    r->setSharedMaterial(&body);
    // Bounds are in world space: the quad spans -1 to 1 in x and y, so scale 2 makes its size 4, z
    // stays flat at 0, and the position moves the centre.
    EXPECT_EQ(r->bounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(r->bounds().size(), Vector3(4, 4, 0));

    // The first call clones the shared material and puts the clone in the renderer's slot. That is
    // why sharedMaterial() returns the clone afterwards and why "_Glow" stays at its unset value
    // of 0 in body.
    Material* inst = r->material();
    EXPECT_NE(inst, &body);
    EXPECT_EQ(inst->name(), "Body (Instance)");
    EXPECT_EQ(r->material(), inst);  // made once
    inst->SetFloat("_Glow", 1);
    EXPECT_FLOAT_EQ(body.GetFloat("_Glow"), 0);
    EXPECT_EQ(r->sharedMaterial(), inst);

    r->AddMaterial(&glow);
    ASSERT_EQ(r->materialCount(), 2);
    EXPECT_EQ(r->sharedMaterials()[1], &glow);
    LogCapture log;
    EXPECT_FALSE(r->RemoveMaterialAt(5));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(r->RemoveMaterialAt(1));
    EXPECT_EQ(r->materialCount(), 1);
    // A bad triangle list is refused.
    mesh->setTriangles({0, 1, 9});
    // Index 9 is past the four vertices, so the six old indices stay; an accepted list would have
    // left three.
    EXPECT_EQ(mesh->triangles().size(), 6u);
    Shader::Unregister("Standard");
}

TEST(RenderingRecords, LinesLightsAndSceneSettings) {
    auto* g = GameObject::Create("line");
    auto* line = g->AddComponent<LineRenderer>();
    line->setPositionCount(3);
    line->SetPosition(2, {0, 0, 5});
    line->SetPosition(7, {1, 1, 1});  // logged, ignored
    Gradient grad;
    // Keys are pairs of value and time, colours first and alphas second. Halfway from blue to red
    // gives (0.5, 0, 0.5) with alpha 1.
    grad.SetKeys({{Color::blue(), 0}, {Color::red(), 1}}, {{1, 0}, {1, 1}});
    line->setColorGradient(grad);
    line->setStartWidth(0.1f);
    line->setEndWidth(0.05f);
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 5));
    EXPECT_EQ(line->startColor(), Color::blue());
    EXPECT_EQ(line->colorGradient().Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));

    auto* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Light>();
    light->setType(LightType::Directional);
    light->setIntensity(0.8f);
    // Nothing assigns the sun: the directional light is found by itself.
    EXPECT_EQ(RenderSettings::sun(), light);
    // A light shines along its forward axis, and 90 degrees about x turns (0,0,1) into (0,-1,0).
    Vector3 down = light->direction();
    EXPECT_NEAR(down.y, -1.0f, 1e-5f);
    Material sky("Sky", nullptr);
    sky.EnableKeyword("_FANCY_STUFF");
    RenderSettings::setSkybox(&sky);
    EXPECT_TRUE(RenderSettings::skybox()->IsKeywordEnabled("_FANCY_STUFF"));
    // The settings hold a pointer to a local material, so the reset also drops it before the
    // material goes out of scope.
    Application::Reset();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}
