// The planar shadow and highlight a target's renderers take by the device.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "targets/EffectsFixture.h"
#include "targets/TargetRendererGather.h"

using effecttest::Effects;

namespace {

// Applies the shadow and highlight settings to a renderer with one material, then reads back the
// material's shader, keywords, vectors and colours. A stub field supplies the light. ApplyShadow
// runs on a fresh object for each shadow type, while the three ApplySpecular calls share one
// object, so their order matters: each starts from the keywords the one before left.
TEST_F(Effects, RendererGatherSetsShadowAndHighlightByTheDevice) {
    // The components of the sun direction and of the shadow colour all differ, so a swapped one
    // would fail the comparisons below.
    struct Field : IBaseField {
        engine::Vector3 sunDirection() const override { return {0.5f, -1, 0.25f}; }
        engine::Color shadowColor() const override { return {0.1f, 0.2f, 0.3f, 0.4f}; }
        engine::Color sunColor() const override { return {1, 0.9f, 0.8f, 1}; }
    } field;
    // The flags are the keywords expected on the material. The last row casts 7, a value other
    // than the three above it, and expects the starting shader to stay.
    struct Case {
        Shadow_Feature type;
        const char* shader;
        bool upper, fade;
    } cases[] = {
        {Shadow_Feature::Soft_Shadow, TargetRendererGather::SOFT_SHADOW, true, true},
        {Shadow_Feature::Hard_Shadow, TargetRendererGather::HARD_SHADOW, true, false},
        {Shadow_Feature::Disable_Shadow, TargetRendererGather::NO_SHADOW, false, false},
        {static_cast<Shadow_Feature>(7), "Mobile/Diffuse", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        auto* go = engine::GameObject::Create("plate");
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto mat = std::make_shared<engine::Material>("plate", engine::Shader::Register("Mobile/Diffuse"));
        r->setSharedMaterials({mat.get()});
        auto* gather = go->AddComponent<TargetRendererGather>();
        gather->Renderers = {r};
        // The second pass shows that applying the same shadow again changes nothing.
        for (int twice = 0; twice < 2; ++twice) gather->ApplyShadow(c.type, &field, 1.5f);
        EXPECT_EQ(mat->shader()->name(), c.shader);
        EXPECT_EQ(mat->IsKeywordEnabled("_UpperGround"), c.upper);
        EXPECT_EQ(mat->IsKeywordEnabled("_FadeByHeight"), c.fade);
        // Counting the keywords catches a stray one that the two named checks would miss: 2 for
        // soft, 1 for hard, 0 for the others.
        EXPECT_EQ(mat->shaderKeywords().size(), (c.upper ? 1u : 0u) + (c.fade ? 1u : 0u));
        if (c.upper) {
            // The third argument of ApplyShadow, 1.5, ends up in w beside the sun direction.
            EXPECT_EQ(mat->GetVector("_LightDir"), engine::Vector4(0.5f, -1, 0.25f, 1.5f));
            EXPECT_EQ(mat->GetColor("_ShadowColor"), field.shadowColor());
        }
        // Destroyed before mat leaves scope, as the renderer was given only a raw pointer to it.
        engine::DestroyImmediate(go);
    }

    auto* go = engine::GameObject::Create("drum");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto mat = std::make_shared<engine::Material>("drum", engine::Shader::Register("Mobile/Diffuse"));
    r->setSharedMaterials({mat.get()});
    auto* gather = go->AddComponent<TargetRendererGather>();
    gather->Renderers = {r};
    gather->ApplySpecular(Material_Feature::MOBILEDIFF, &field);
    EXPECT_TRUE(mat->shaderKeywords().empty()) << "a diffuse-only device changes nothing";
    // Set by hand so that the next call has a keyword to take away.
    mat->EnableKeyword("METALLIC_ON");
    gather->ApplySpecular(Material_Feature::MOBILESPEC, &field);
    EXPECT_TRUE(mat->IsKeywordEnabled("GRAY_OFF"));
    EXPECT_FALSE(mat->IsKeywordEnabled("METALLIC_ON")) << "no highlight asked for";
    gather->enable_gross = true;
    gather->ApplySpecular(Material_Feature::PBR, &field);
    EXPECT_TRUE(mat->IsKeywordEnabled("METALLIC_ON"));
    EXPECT_EQ(mat->GetColor("_LightColor"), field.sunColor());
    // The highlight leaves w at 0, unlike the shadow's light vector.
    EXPECT_EQ(mat->GetVector("_LightDir"), engine::Vector4(0.5f, -1, 0.25f, 0));
}

}  // namespace
