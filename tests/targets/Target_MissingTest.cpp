// The targets' missing-asset repair: meshes opened from their bundles, shaders re-assigned, clips added and
// played, the pools shared and released once.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "config/loader/AbWriter.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "targets/MissingRepairFixture.h"
#include "targets/Target_Missing.h"

using missingtest::BundlePath;
using missingtest::MissingRepair;
using Zt::Missing::Target_Missing;

namespace {

// Runs the repairs of Target_Missing against rows looked up by key: MakeUpMesh fills the pools,
// while MakeUpShader and MakeUpAnimation change the object passed in. The pools and the
// bundlesOpened count are static, so they carry over from one call to the next until Clean empties
// them. Tests that count bundles therefore depend on the order of their calls.
TEST_F(MissingRepair, MeshesComeFromTheirBundleOpenedOnceAndReleasedByClean) {
    WriteMeshBundle();
    Target_Missing::MakeUpMesh("CmsDefault@Target_Plate");
    ASSERT_EQ(Target_Missing::AssetPool.size(), 1u);
    ASSERT_TRUE(Target_Missing::GoPool.count("plate_mesh"));
    // Held in a Ref of its own, since Clean empties GoPool and the copy is checked after that.
    engine::Ref<engine::GameObject> copy = Target_Missing::GoPool["plate_mesh"];
    EXPECT_FALSE(copy->activeSelf()) << "the mesh holder stays out of sight";
    // A second target of the same mesh reuses the open bundle and the copy.
    Target_Missing::MakeUpMesh("CmsDefault@Target_Plate");
    // Still 1 after two calls: the second found the bundle in the pool.
    EXPECT_EQ(Target_Missing::bundlesOpened, 1);
    EXPECT_EQ(Target_Missing::GoPool.size(), 1u);
    engine::Ref<engine::AssetBundle> bundle = Target_Missing::AssetPool.begin()->second;
    Target_Missing::Clean();
    EXPECT_TRUE(Target_Missing::AssetPool.empty());
    EXPECT_TRUE(Target_Missing::GoPool.empty());
    // Passes if the bundle object is gone or if it is still there but unloaded.
    EXPECT_FALSE(bundle && !bundle->isUnloaded()) << "the bundle stays open";
    EXPECT_TRUE(copy) << "the copies outlive the release";
    // No row, an empty name: nothing opened.
    Target_Missing::MakeUpMesh("CmsDefault@NoSuchTarget");
    Target_Missing::MakeUpMesh("");
    EXPECT_TRUE(Target_Missing::AssetPool.empty());
}

TEST_F(MissingRepair, ShadersAreReassignedAtTheRowsPaths) {
    auto* root = engine::GameObject::Create("Target_Plate");
    auto* body = engine::GameObject::Create("body");
    body->transform().SetParent(&root->transform(), false);
    // Its name differs from the expected "Mobile/Diffuse", so the reassignment shows. It must
    // outlive the material's use of the raw pointer, and it is set a second time further down.
    auto lost = std::make_shared<engine::Shader>("Hidden/Lost");
    auto material = std::make_shared<engine::Material>(lost.get());
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(material.get());
    Target_Missing::MakeUpShader("CmsDefault@Target_Plate", root);
    ASSERT_TRUE(material->shader());
    EXPECT_EQ(material->shader()->name(), "Mobile/Diffuse");
    // The shared prefixes read another row: the plate prefix has none here, so nothing changes.
    material->setShader(lost.get());
    Target_Missing::MakeUpShader("CmsPlate@Target_Plate", root);
    // Compares pointers, so even another shader of the same name would fail.
    EXPECT_EQ(material->shader(), lost.get());
}

TEST_F(MissingRepair, ClipsAreAddedFromTheBundleAndPlayed) {
    auto clip = std::make_shared<engine::AnimationClip>("slide_lr", 2.0f);
    // The blueprint in the bundle names its clip by this path, so the clip is registered before
    // the repair loads it.
    engine::Resources::Register("Anim/slide_lr", clip);
    // The row's asset "target/moving" has no prefix: its bundle is "Target/target/moving.ab".
    ASSERT_TRUE(Zt::Loader::AbWriter()
                    .BlueprintFile("slide_lr",
                                   "name: slide_lr\ncomponents:\n  - Animation: { clip: Anim/slide_lr }\n")
                    .Write(BundlePath("target/moving")));
    auto* root = engine::GameObject::Create("moving");
    auto* rail = engine::GameObject::Create("rail");
    // This child is itself named "root", below the object passed to the repair, so the path
    // "root/fresh" used later starts here and not at the top object.
    auto* inner = engine::GameObject::Create("root");
    inner->transform().SetParent(&root->transform(), false);
    rail->transform().SetParent(&inner->transform(), false);
    rail->AddComponent<engine::Animation>();
    Target_Missing::MakeUpAnimation("target/moving", root);
    auto* anim = rail->GetComponent<engine::Animation>();
    ASSERT_EQ(anim->clip(), clip.get());
    // Read from the registered clip itself, which its players share, so the loop mode is not
    // private to the rail.
    EXPECT_EQ(clip->wrapMode(), engine::WrapMode::Loop);
    EXPECT_TRUE(anim->IsPlaying("slide_lr"));

    // "#" opens nothing; "@add#" adds a player to the child; "@root" plays on the root itself.
    Target_Missing::Clean();
    // The row is edited in place, and the next call reads the new lists.
    animRows["target/moving"]->asset_makeup = {"#"};
    Target_Missing::MakeUpAnimation("target/moving", root);
    // Clean had set the count back to 0, and "#" leaves it there.
    EXPECT_EQ(Target_Missing::bundlesOpened, 0);
    auto* fresh = engine::GameObject::Create("fresh");
    fresh->transform().SetParent(&inner->transform(), false);
    animRows["target/moving"]->asset_makeup = {"slide_lr", "slide_lr"};
    // Matched by position with the assets above: the first clip goes to a player added on "fresh",
    // the second to the player of the top object.
    animRows["target/moving"]->gohierarchy_missing_anim = {"@add#root/fresh", "@root"};
    // Only the "@add#" entry adds a player, so the top object is given one before the call.
    root->AddComponent<engine::Animation>();
    Target_Missing::MakeUpAnimation("target/moving", root);
    ASSERT_TRUE(fresh->GetComponent<engine::Animation>());
    EXPECT_TRUE(fresh->GetComponent<engine::Animation>()->IsPlaying("slide_lr"));
    EXPECT_TRUE(root->GetComponent<engine::Animation>()->IsPlaying("slide_lr"));
    // Both entries name the same bundle, which is opened once.
    EXPECT_EQ(Target_Missing::bundlesOpened, 1);
    // The registry is global, so the clip is taken out again before other tests run.
    engine::Resources::Unregister("Anim/slide_lr");
}

#ifdef SKARNWELL_TARGET_BUNDLE
// The shipped target set: its bundle opened from the writable root, the row's asset made and kept hidden.
TEST_F(MissingRepair, TheShippedTargetBundleServesTheRepair) {
    // copy_file does not create folders and throws if the target's folder is missing.
    std::filesystem::create_directories(std::filesystem::path(BundlePath("cmsdefault")).parent_path());
    std::filesystem::copy_file(SKARNWELL_TARGET_BUNDLE, BundlePath("cmsdefault"));
    auto row = std::make_shared<Zt::Data::Target_Missing_Config>();
    row->name = "TargetDefault";
    row->mesh =
        nlohmann::json::array({{{"mesh_asset_file", "cmsdefault"}, {"mesh_asset_name", "Target_Bottle"}}});
    // The key is the part of "CmsDefault@TargetDefault" after the "@".
    targetRows[row->name] = row;
    Target_Missing::MakeUpMesh("CmsDefault@TargetDefault");
    ASSERT_TRUE(Target_Missing::GoPool.count("Target_Bottle"));
    // A prefix test, so the copy's name may carry a suffix.
    EXPECT_EQ(Target_Missing::GoPool["Target_Bottle"]->name().rfind("Target_Bottle", 0), 0u);
    EXPECT_FALSE(Target_Missing::GoPool["Target_Bottle"]->activeSelf());
}
#endif

}  // namespace
