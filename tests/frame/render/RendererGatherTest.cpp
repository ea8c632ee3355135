/*
 * Checks how a model's material is switched between features by name. A material name such as
 * "Bow_PBR" gives the equipment kind and the feature; ApplyMaterial joins the kind to the wanted
 * feature, asks the equipPath hook for a path, and puts the loaded material on the renderer when
 * the load completes. The fixture records the paths asked for and, after CountLoads, the loads
 * too, so tests can also prove that nothing was requested. Loads normally finish in a later frame,
 * while the CountLoads loader finishes them inside the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/MeshRenderer.h"
#include "frame/FrameHooks.h"
#include "frame/render/RendererGather.h"

using engine::Application;
using engine::GameObject;
using engine::Material;

namespace {

// A field with fixed sun values. The y of the direction is negative so that the last test can see
// its sign change on the way to the material.
struct Sun : IBaseField {
    engine::Color sunColor() const override { return {1, 0.5f, 0.25f, 1}; }
    engine::Vector3 sunDirection() const override { return {0.3f, -0.8f, 0.5f}; }
};

class RendererGatherTest : public RenderTest {
  protected:
    // Owns the worn materials for the whole test, because the renderer is handed only a raw
    // pointer.
    std::vector<std::shared_ptr<Material>> keep;
    std::vector<std::pair<EquipType, std::string>> pathsAsked;
    std::vector<std::pair<std::string, int>> loadsAsked;
    RendererGather* gather = nullptr;
    engine::MeshRenderer* renderer = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        // The hook captures this fixture, so it must not outlive it; RenderTest::TearDown clears
        // it.
        FrameHooks::Get().render.equipPath = [this](EquipType kind, const std::string& asset) {
            pathsAsked.emplace_back(kind, asset);
            return "Equip/" + asset;
        };
        // There is deliberately no "Arrow_PBR" here: the failed switch test needs a kind whose
        // material can't be loaded.
        for (const char* name : {"Bow_MOBILESPEC", "Bow_PBR", "Arrow_MOBILEDIFF"}) {
            auto m = std::make_shared<Material>(name, nullptr);
            // Both keywords start as the opposite of what the switch to MOBILESPEC sets, so a
            // change, or the lack of one, shows.
            m->EnableKeyword("GRAY_ON");
            m->EnableKeyword("METALLIC_OFF");
            engine::Resources::Register(std::string("Equip/") + name, m);
        }
        GameObject* model = GameObject::Create("Bow");
        renderer = model->AddComponent<engine::MeshRenderer>();
        gather = model->AddComponent<RendererGather>();
        gather->Fit_Renderer = renderer;
    }
    void TearDown() override {
        // Must list the same names as SetUp, or a material with changed keywords would stay
        // registered for later tests.
        for (const char* name : {"Bow_MOBILESPEC", "Bow_PBR", "Arrow_MOBILEDIFF"})
            engine::Resources::Unregister(std::string("Equip/") + name);
        RenderTest::TearDown();
    }

    void Wear(const std::string& name) {
        // Growing the vector moves only the shared pointers, not the materials, so pointers handed
        // out earlier stay valid.
        keep.push_back(std::make_shared<Material>(name, nullptr));
        renderer->setSharedMaterial(keep.back().get());
    }
    void CountLoads() {
        // Calls done before returning, so a test sees the result without stepping. For an
        // unregistered path done receives null.
        FrameHooks::Get().scene.asyncLoader = [this](const std::string& path, int mode,
                                                     std::function<void(engine::Object*)> done) {
            loadsAsked.emplace_back(path, mode);
            done(engine::Resources::Load(path));
        };
    }
};

}  // namespace

TEST_F(RendererGatherTest, InitReadsKindAndFeatureFromTheName) {
    struct Case {
        const char* name;
        EquipType kind;
        Material_Feature feature;
    };
    const Case good[] = {
        {"Bow_MOBILESPEC", EquipType::Bow, Material_Feature::MOBILESPEC},
        {"Arrow_PBR", EquipType::Arrow, Material_Feature::PBR},
        {"Crosshair_MOBILEDIFF", EquipType::Crosshair, Material_Feature::MOBILEDIFF},
        {"Arm_PBR", EquipType::Arm, Material_Feature::PBR},
    };
    for (const auto& c : good) {
        Wear(c.name);
        gather->init();
        EXPECT_EQ(gather->default_mat_name, c.name);
        EXPECT_EQ(gather->default_equip_type, c.kind) << c.name;
        EXPECT_EQ(gather->default_mat_type, c.feature) << c.name;
        EXPECT_EQ(gather->cur_mat_type, c.feature) << c.name;
    }

    // Any other name raises; the current feature falls back to the last default read.
    gather->cur_mat_type = Material_Feature::MOBILESPEC;
    // Covers a missing part, a part too many, an unknown kind, an unknown feature, a wrong case
    // and a suffix added to the feature; the match has to be exact.
    for (const char* bad :
         {"Bow", "Bow_PBR_2", "Sword_PBR", "Bow_Shiny", "bow_PBR", "Bow_PBR (Instance)", "_", ""}) {
        Wear(bad);
        try {
            gather->init();
            ADD_FAILURE() << "no error for " << bad;
        } catch (const engine::Exception& e) {
            EXPECT_STREQ(e.what(), "The formular of the name of material is not supported.");
        }
        // The last good name was "Arm_PBR", so the default feature is still PBR and replaces the
        // MOBILESPEC set before the loop.
        EXPECT_EQ(gather->cur_mat_type, Material_Feature::PBR) << bad;
        // The name is stored before it is parsed, so it changes even when init raises.
        EXPECT_EQ(gather->default_mat_name, bad);
    }

    gather->Fit_Renderer = nullptr;
    // A missing renderer is not an error, unlike a bad name: init returns quietly.
    EXPECT_NO_THROW(gather->init());
}

TEST_F(RendererGatherTest, SwitchingToTheMobileMaterialLoadsItAndSetsItsKeywords) {
    Wear("Bow_PBR");
    gather->ApplyMaterial(Material_Feature::MOBILESPEC);
    // The feature changes at once, ahead of the material, which is still the old one until the
    // load completes.
    EXPECT_EQ(gather->cur_mat_type, Material_Feature::MOBILESPEC);
    EXPECT_EQ(pathsAsked,
              (std::vector<std::pair<EquipType, std::string>>{{EquipType::Bow, "Bow_MOBILESPEC"}}));
    // The load completes in a later frame.
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Bow_PBR");
    Application::Step(1.0f / 60);
    Material* applied = renderer->sharedMaterial();
    // The renderer gets the registered material itself, not a copy, so the keyword changes land on
    // the shared asset.
    EXPECT_EQ(applied, engine::Resources::Load<Material>("Equip/Bow_MOBILESPEC"));
    EXPECT_EQ(applied->shaderKeywords(), (std::set<std::string>{"GRAY_OFF", "METALLIC_ON"}));

    // Back to the physically based one: no keywords change.
    gather->ApplyMaterial(Material_Feature::PBR);
    Application::Step(1.0f / 60);
    Material* pbr = renderer->sharedMaterial();
    EXPECT_EQ(pbr->name(), "Bow_PBR");
    EXPECT_EQ(pbr->shaderKeywords(), (std::set<std::string>{"GRAY_ON", "METALLIC_OFF"}));
}

TEST_F(RendererGatherTest, ThePresentFeatureLoadsNothing) {
    CountLoads();
    Wear("Bow_MOBILESPEC");
    gather->ApplyMaterial(Material_Feature::MOBILESPEC);
    // The switch stops before it even asks for a path, because the worn material's name already
    // carries the wanted feature.
    EXPECT_TRUE(pathsAsked.empty());
    EXPECT_TRUE(loadsAsked.empty());

    gather->ApplyMaterial(Material_Feature::PBR);
    EXPECT_EQ(loadsAsked, (std::vector<std::pair<std::string, int>>{{"Equip/Bow_PBR", 5}}));
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Bow_PBR");
}

TEST_F(RendererGatherTest, FailedSwitchesLeaveTheModelAsItWas) {
    CountLoads();
    // A badly named material raises before anything loads.
    Wear("Bow");
    EXPECT_THROW(gather->ApplyMaterial(Material_Feature::MOBILESPEC), engine::Exception);
    EXPECT_TRUE(loadsAsked.empty());

    // A kind without that material: the load gives nothing and the model keeps its material.
    Wear("Arrow_MOBILEDIFF");
    gather->ApplyMaterial(Material_Feature::PBR);
    ASSERT_EQ(loadsAsked.size(), 1u);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Arrow_MOBILEDIFF");

    gather->Fit_Renderer = nullptr;
    EXPECT_NO_THROW(gather->ApplyMaterial(Material_Feature::MOBILESPEC));
    // Still the one load from the arrow: without a renderer the call returns before asking for
    // another.
    EXPECT_EQ(loadsAsked.size(), 1u);
}

TEST_F(RendererGatherTest, AModelDestroyedWhileItsMaterialLoadsIsLeftAlone) {
    Wear("Bow_PBR");
    gather->ApplyMaterial(Material_Feature::MOBILESPEC);
    engine::DestroyImmediate(&gather->gameObject());
    // Three frames give the pending load time to complete after its model has gone.
    EXPECT_NO_THROW(Application::StepFrames(3));
    // The material was registered with GRAY_ON, so GRAY_OFF would appear only if the completed
    // load had still set its keywords.
    EXPECT_FALSE(engine::Resources::Load<Material>("Equip/Bow_MOBILESPEC")->IsKeywordEnabled("GRAY_OFF"));
}

TEST_F(RendererGatherTest, TheMobileMaterialTakesTheFieldSun) {
    Sun sun;
    Wear("Bow_PBR");
    // Wear changes only the renderer; init has to run again to bring the current feature in line,
    // which decides whether the sun is applied.
    gather->init();
    gather->ApplyMaterial(&sun);
    // A PBR material ignores the sun, so the property is never created.
    EXPECT_FALSE(renderer->sharedMaterial()->HasProperty("_LightColor"));

    Wear("Bow_MOBILESPEC");
    gather->init();
    // A null field is accepted and leaves nothing to copy.
    gather->ApplyMaterial(static_cast<const IBaseField*>(nullptr));
    gather->ApplyMaterial(&sun);
    Material* m = renderer->sharedMaterial();
    EXPECT_EQ(m->GetColor("_LightColor"), engine::Color(1, 0.5f, 0.25f, 1));
    engine::Vector4 dir = m->GetVector("_LightDir");
    EXPECT_FLOAT_EQ(dir.x, 0.3f);
    // The field gives -0.8 and the material holds 0.8, while x and z arrive unchanged and w is 0.
    EXPECT_FLOAT_EQ(dir.y, 0.8f);
    EXPECT_FLOAT_EQ(dir.z, 0.5f);
    EXPECT_FLOAT_EQ(dir.w, 0.0f);
}
