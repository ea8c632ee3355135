// The missing-asset repair over our own ".ab" bundles and the shipped rows of "TargetMissing" and
// "TargetAnimMissing": meshes opened from their bundles, shaders re-assigned, clips added and played, the
// pools shared and released once; and the fixed shader tables of the fields and effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/ConfigRoot.h"
#include "config/Missing_Anim_Config.h"
#include "config/loader/AbReader.h"
#include "config/loader/AbWriter.h"
#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/Shader.h"
#include "game/GameHooks.h"
#include "targets/Env_Missing_Rebuild.h"
#include "targets/Field_Missing.h"
#include "targets/TargetComponentTypes.h"
#include "targets/Target_Missing.h"

using Zt::Missing::Env_Missing_Rebuild;
using Zt::Missing::Field_Missing;
using Zt::Missing::Target_Missing;

namespace {

// Reads the whole file before parsing. If the file is absent the text is empty and the parse
// throws, so SetUp fails instead of leaving the maps empty.
nlohmann::json Rows(const char* file) {
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/config/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// The name may hold folders of its own: "target/moving" ends in "/Target/target/moving.ab".
std::string BundlePath(const std::string& name) {
    return Zt::Data::ConfigRoot::PersistRootPath() + "/Target/" + name + ".ab";
}

// Serves the shipped rows from two maps that the tests may change, so a test can shape a row and
// then call the repair, which reaches it through the hooks.
class MissingRepair : public ::testing::Test {
  protected:
    void SetUp() override {
        Zt::Loader::AbReader::Install();
        targets::LinkComponentTypes();
        for (const auto& j : Rows("TargetMissing.json")) {
            auto row =
                std::make_shared<Zt::Data::Target_Missing_Config>(j.get<Zt::Data::Target_Missing_Config>());
            targetRows[row->name] = row;
        }
        for (const auto& j : Rows("TargetAnimMissing.json")) {
            auto row =
                std::make_shared<Zt::Data::Missing_Anim_Config>(j.get<Zt::Data::Missing_Anim_Config>());
            animRows[row->asset_fname] = row;
        }
        // Captures the fixture and searches when called, so rows put into the map after SetUp are
        // found too. A null answer stands for "no such row".
        GameHooks::Get().targets.missingRow = [this](const std::string& key) {
            auto it = targetRows.find(key);
            return it == targetRows.end() ? nullptr : it->second;
        };
        GameHooks::Get().targets.missingAnimRow = [this](const std::string& key) {
            auto it = animRows.find(key);
            return it == animRows.end() ? nullptr : it->second;
        };
        // The shader test expects this name on the repaired material, so it has to be known before
        // the repair runs.
        shader = engine::Shader::Register("Mobile/Diffuse");
    }
    // Empties the static pools, so the next test starts its counts of bundles and copies from
    // nothing.
    void TearDown() override { Target_Missing::Clean(); }

    // The plate's mesh bundle "Target/body.ab" with the asset "plate_mesh".
    void WriteMeshBundle() {
        // ASSERT ends just this helper on a failed write; the calling test then fails at its own
        // checks of the pools.
        ASSERT_TRUE(Zt::Loader::AbWriter()
                        .BlueprintFile("plate_mesh", "name: plate_mesh\ncomponents:\n  - MeshRenderer:\n")
                        .Write(BundlePath("body")));
    }

    std::map<std::string, std::shared_ptr<Zt::Data::Target_Missing_Config>> targetRows;
    std::map<std::string, std::shared_ptr<Zt::Data::Missing_Anim_Config>> animRows;
    engine::Shader* shader = nullptr;
};

TEST_F(MissingRepair, MeshesComeFromTheirBundleOpenedOnceAndReleasedByClean) {
    WriteMeshBundle();
    // With this prefix the row is looked up by the part after "@".
    Target_Missing::MakeUpMesh("CmsDefault@Target_Plate");
    ASSERT_EQ(Target_Missing::AssetPool.size(), 1u);
    ASSERT_TRUE(Target_Missing::GoPool.count("plate_mesh"));
    // The handle is taken from the pool now because Clean empties the pool, and the last check
    // needs to see whether the object itself still exists.
    engine::Ref<engine::GameObject> copy = Target_Missing::GoPool["plate_mesh"];
    EXPECT_FALSE(copy->activeSelf()) << "the mesh holder stays out of sight";
    // A second target of the same mesh reuses the open bundle and the copy.
    Target_Missing::MakeUpMesh("CmsDefault@Target_Plate");
    // The counter tells a reused bundle from one opened again, which the pool sizes alone would
    // not show.
    EXPECT_EQ(Target_Missing::bundlesOpened, 1);
    EXPECT_EQ(Target_Missing::GoPool.size(), 1u);
    // Must be read before Clean: afterwards the pool is empty and begin() points at no entry.
    engine::Ref<engine::AssetBundle> bundle = Target_Missing::AssetPool.begin()->second;
    Target_Missing::Clean();
    EXPECT_TRUE(Target_Missing::AssetPool.empty());
    EXPECT_TRUE(Target_Missing::GoPool.empty());
    // Accepts two outcomes: the handle has gone empty, or the bundle object still exists but is
    // marked unloaded.
    EXPECT_FALSE(bundle && !bundle->isUnloaded()) << "the bundle stays open";
    EXPECT_TRUE(copy) << "the copies outlive the release";
    // No row, an empty name: nothing opened.
    Target_Missing::MakeUpMesh("CmsDefault@NoSuchTarget");
    Target_Missing::MakeUpMesh("");
    EXPECT_TRUE(Target_Missing::AssetPool.empty());
}

// The body hangs directly under the root, where the row's path expects it. Renderer and test share
// one material, so the new shader can be read from the local pointer.
TEST_F(MissingRepair, ShadersAreReassignedAtTheRowsPaths) {
    auto* root = engine::GameObject::Create("Target_Plate");
    auto* body = engine::GameObject::Create("body");
    body->transform().SetParent(&root->transform(), false);
    auto lost = std::make_shared<engine::Shader>("Hidden/Lost");
    auto material = std::make_shared<engine::Material>(lost.get());
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(material.get());
    Target_Missing::MakeUpShader("CmsDefault@Target_Plate", root);
    // Asserted first, since the next check reads the shader's name through this pointer.
    ASSERT_TRUE(material->shader());
    EXPECT_EQ(material->shader()->name(), "Mobile/Diffuse");
    // The shared prefixes read another row: the plate prefix has none here, so nothing changes.
    material->setShader(lost.get());
    Target_Missing::MakeUpShader("CmsPlate@Target_Plate", root);
    EXPECT_EQ(material->shader(), lost.get());
}

TEST_F(MissingRepair, ClipsAreAddedFromTheBundleAndPlayed) {
    auto clip = std::make_shared<engine::AnimationClip>("slide_lr", 2.0f);
    // The blueprint text below names its clip by this path, so the clip has to be registered
    // before the bundle's asset is made.
    engine::Resources::Register("Anim/slide_lr", clip);
    // The row's asset "target/moving" has no prefix: its bundle is "Target/target/moving.ab".
    ASSERT_TRUE(Zt::Loader::AbWriter()
                    .BlueprintFile("slide_lr",
                                   "name: slide_lr\ncomponents:\n  - Animation: { clip: Anim/slide_lr }\n")
                    .Write(BundlePath("target/moving")));
    auto* root = engine::GameObject::Create("moving");
    auto* rail = engine::GameObject::Create("rail");
    // This child is merely named "root"; the object handed to the repair is "moving". Paths start
    // below that object, so "root/fresh" further down means moving, then this child, then fresh.
    auto* inner = engine::GameObject::Create("root");
    inner->transform().SetParent(&root->transform(), false);
    rail->transform().SetParent(&inner->transform(), false);
    rail->AddComponent<engine::Animation>();
    Target_Missing::MakeUpAnimation("target/moving", root);
    auto* anim = rail->GetComponent<engine::Animation>();
    // Compared by address: the player holds the registered clip itself, which is why the wrap mode
    // set by the repair can be read from the local clip.
    ASSERT_EQ(anim->clip(), clip.get());
    EXPECT_EQ(clip->wrapMode(), engine::WrapMode::Loop);
    EXPECT_TRUE(anim->IsPlaying("slide_lr"));

    // "#" opens nothing; "@add#" adds a player to the child; "@root" plays on the root itself.
    Target_Missing::Clean();
    // The hook hands out this same row object, so the edit is seen by the next call.
    animRows["target/moving"]->asset_makeup = {"#"};
    Target_Missing::MakeUpAnimation("target/moving", root);
    // Zero also shows that Clean set the counter back, since the first half of the test opened a
    // bundle.
    EXPECT_EQ(Target_Missing::bundlesOpened, 0);
    auto* fresh = engine::GameObject::Create("fresh");
    fresh->transform().SetParent(&inner->transform(), false);
    // Two clip names for the two paths of the next line, one each.
    animRows["target/moving"]->asset_makeup = {"slide_lr", "slide_lr"};
    animRows["target/moving"]->gohierarchy_missing_anim = {"@add#root/fresh", "@root"};
    // "@root" carries no add mark, so the root is given its player here, whereas fresh is left
    // without one for "@add#" to supply.
    root->AddComponent<engine::Animation>();
    Target_Missing::MakeUpAnimation("target/moving", root);
    ASSERT_TRUE(fresh->GetComponent<engine::Animation>());
    EXPECT_TRUE(fresh->GetComponent<engine::Animation>()->IsPlaying("slide_lr"));
    EXPECT_TRUE(root->GetComponent<engine::Animation>()->IsPlaying("slide_lr"));
    // Two entries draw on the same bundle, yet it is opened once after the Clean above.
    EXPECT_EQ(Target_Missing::bundlesOpened, 1);
    engine::Resources::Unregister("Anim/slide_lr");
}

#ifdef SKARNWELL_TARGET_BUNDLE
// The shipped target set: its bundle opened from the writable root, the row's asset made and kept hidden.
TEST_F(MissingRepair, TheShippedTargetBundleServesTheRepair) {
    // copy_file makes no folders, so the parent has to exist first.
    std::filesystem::create_directories(std::filesystem::path(BundlePath("cmsdefault")).parent_path());
    // Without copy options an existing destination makes copy_file throw, so the test relies on
    // the bundle not being there yet.
    std::filesystem::copy_file(SKARNWELL_TARGET_BUNDLE, BundlePath("cmsdefault"));
    auto row = std::make_shared<Zt::Data::Target_Missing_Config>();
    row->name = "TargetDefault";
    // One mesh entry: json::array keeps the outer list an array, and the inner pairs, each
    // starting with a string, become a single object with two keys.
    row->mesh =
        nlohmann::json::array({{{"mesh_asset_file", "cmsdefault"}, {"mesh_asset_name", "Target_Bottle"}}});
    targetRows[row->name] = row;
    Target_Missing::MakeUpMesh("CmsDefault@TargetDefault");
    ASSERT_TRUE(Target_Missing::GoPool.count("Target_Bottle"));
    // rfind with position 0 tests for a prefix, so a suffix added to the name of the copy does no
    // harm.
    EXPECT_EQ(Target_Missing::GoPool["Target_Bottle"]->name().rfind("Target_Bottle", 0), 0u);
    EXPECT_FALSE(Target_Missing::GoPool["Target_Bottle"]->activeSelf());
}
#endif

// Covers the tables that are asked by name and need no bundle: the field's shader repair, the
// target name handler and the effect rows.
TEST_F(MissingRepair, FieldAndEffectTablesInAnyCase) {
    auto lost = std::make_shared<engine::Shader>("Hidden/Lost");
    engine::Shader* fixed = engine::Shader::Register("ETC+Alpha/Unlit/Transparent");
    std::vector<std::shared_ptr<engine::Material>> materials;
    auto* zone = engine::GameObject::Create("huntingzone");
    auto* dummy = engine::GameObject::Create("Dummy_huntingzone");
    dummy->transform().SetParent(&zone->transform(), false);
    // Two objects under the same dummy, so a repair that stops after its first match fails on the
    // second material.
    for (const char* name : {"Cylinder023", "Object1004"}) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&dummy->transform(), false);
        materials.push_back(std::make_shared<engine::Material>(lost.get()));
        g->AddComponent<engine::MeshRenderer>()->setSharedMaterial(materials.back().get());
    }
    Field_Missing::MakeUp("FOREST");
    for (auto& m : materials) EXPECT_EQ(m->shader(), fixed);
    EXPECT_TRUE(Field_Missing::getMissing("Harbour").empty());
    // The same target name gives two answers by prefix: "CmsBarrel" turns "Bottle01" into
    // "Barrel", while "CmsBottle" leaves it as it is.
    EXPECT_EQ(Target_Missing::getHandler("Bottle01", "CmsBarrel"), "Barrel");
    EXPECT_EQ(Target_Missing::getHandler("Bottle01", "CmsBottle"), "Bottle01");
    EXPECT_EQ(Env_Missing_Rebuild::getHandler("Environment_Effect_RainStorm").at(0).GoInHierarchy,
              "rain/fog");
    EXPECT_TRUE(Env_Missing_Rebuild::getHandler("environment_effect_snow").empty());
    // Takes the name out of the shared registry again, so a later test does not find this shader
    // by accident.
    engine::Shader::Unregister("ETC+Alpha/Unlit/Transparent");
}

}  // namespace
