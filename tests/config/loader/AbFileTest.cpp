/*
 * Writes asset bundles to disk and loads them back through engine::AssetBundle, which reads them
 * once AbReader::Install has run. Good bundles come from AbWriter; damaged ones are put together
 * as plain zip files with or without an index.json. The tests cover the content of each asset
 * kind, blueprints carried as text, and how much of a bundle survives a fault. Files go under the
 * persistent data path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/loader/AbReader.h"
#include "config/loader/AbWriter.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "support/ZipFixture.h"

namespace {
std::string Path(const std::string& name) {
    return engine::Application::persistentDataPath() + "/" + name;
}
}  // namespace

TEST(AbFile, EveryKindReadsBackAsWritten) {
    // The bundle entry bow below only names this key, so the builder has to be registered in code.
    // The registry is global, hence the Unregister at the end of the test.
    engine::Resources::RegisterBlueprint("Blueprints/Bow/longbow", [](engine::GameObject& root) {
        engine::GameObject::Create("String", &root.transform());
    });
    // The blob is given with an explicit length of 3 because its first byte is zero; as a plain C
    // string it would be empty. The test does not create the folder Sub before writing into it.
    ASSERT_TRUE(Zt::Loader::AbWriter()
                    .Text("note", "hello")
                    .Bytes("blob", std::string("\0\1\2", 3))
                    .Audio("shot", 1.25f)
                    .Animation("fire", 0.5f, {engine::AnimationEvent(0.25f, "OnFire", "s", 3, 1.5f)})
                    .Material("skin", "Mobile/Diffuse", {{"_Glossiness", 0.5f}})
                    .Texture("tex", 64, 32)
                    .Blueprint("bow", "Blueprints/Bow/longbow")
                    .Scene("Assets/Scenes/Bake_Harbour.scene")
                    .Write(Path("Sub/all.ab")));
    Zt::Loader::AbReader::Install();
    engine::AssetBundle* b = engine::AssetBundle::LoadFromFile(Path("Sub/all.ab"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("note")->text(), "hello");
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("blob")->bytes(), std::string("\0\1\2", 3));
    EXPECT_FLOAT_EQ(b->LoadAsset<engine::AudioClip>("shot")->length(), 1.25f);
    auto* clip = b->LoadAsset<engine::AnimationClip>("fire");
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].functionName, "OnFire");
    EXPECT_EQ(clip->events()[0].intParameter, 3);
    auto* mat = b->LoadAsset<engine::Material>("skin");
    EXPECT_EQ(mat->shader()->name(), "Mobile/Diffuse");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(b->LoadAsset<engine::Texture2D>("tex")->width(), 64);
    auto* bow = b->LoadAsset<engine::Blueprint>("bow");
    ASSERT_NE(bow, nullptr);
    engine::GameObject* copy = engine::Instantiate(bow);
    // The copy is named after the asset in the bundle, bow, not after the registered longbow.
    EXPECT_EQ(copy->name(), "bow(Clone)");
    EXPECT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"Assets/Scenes/Bake_Harbour.scene"});
    // The name exists but holds text, and a request for the wrong type gives null rather than a
    // miscast object.
    EXPECT_EQ(b->LoadAsset<engine::AudioClip>("note"), nullptr);  // another type
    engine::Resources::Unregister("Blueprints/Bow/longbow");
}

// The bundle carries the blueprint file itself: nothing is registered in code, and a bad one is left out
// of the bundle with its place reported while the rest of the bundle loads.
TEST(AbFile, ABundlesBlueprintIsBuiltFromTheBundlesBytes) {
    ASSERT_TRUE(Zt::Loader::AbWriter()
                    .BlueprintFile("crossbow",
                                   "name: crossbow\n"
                                   "components:\n"
                                   "  - BoxCollider: { size: [1, 2, 3] }\n"
                                   "children:\n"
                                   "  - name: String\n"
                                   "  - name: Bolt\n"
                                   "    transform: { localPosition: [0, 0, 0.5] }\n")
                    .BlueprintFile("broken", "name: broken\ncomponents:\n  - NoSuchThing:\n")
                    .Text("note", "kept")
                    .Write(Path("weapons.ab")));
    Zt::Loader::AbReader::Install();
    // Set up before the load, so a report about the broken blueprint is caught whether it comes
    // during loading or at the first request.
    engine::LogCapture log;
    engine::AssetBundle* b = engine::AssetBundle::LoadFromFile(Path("weapons.ab"));
    ASSERT_NE(b, nullptr);
    // Loading the bundle does not add its blueprints to the global registry; they are reached
    // through the bundle alone.
    EXPECT_FALSE(engine::Resources::Exists("crossbow"));
    auto* bp = b->LoadAsset<engine::Blueprint>("crossbow");
    ASSERT_NE(bp, nullptr);
    engine::GameObject* bow = engine::Instantiate(bp);
    EXPECT_EQ(bow->name(), "crossbow(Clone)");
    ASSERT_NE(bow->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(bow->GetComponent<engine::BoxCollider>()->size(), (engine::Vector3{1, 2, 3}));
    ASSERT_NE(bow->transform().Find("Bolt"), nullptr);
    // The position comes from the text's transform entry, so nested children are built with their
    // own settings, not just their names.
    EXPECT_EQ(bow->transform().Find("Bolt")->localPosition(), (engine::Vector3{0, 0, 0.5f}));
    EXPECT_EQ(b->LoadAsset("broken"), nullptr);
    EXPECT_NE(b->LoadAsset<engine::TextAsset>("note"), nullptr);
    // The report reads bundle path, asset name, then the line within the blueprint text:
    // NoSuchThing is on the third line, after name and components.
    EXPECT_TRUE(log.Contains(Path("weapons.ab") + ":broken:3: unknown component type \"NoSuchThing\""))
        << log.messages(engine::LogType::Error).size();
}

// Four files that cannot be used as a whole: one that does not exist, a zip without index.json,
// one whose index is not valid JSON, and a directory. Each must give null and exactly one error.
TEST(AbFile, UnreadableFilesGiveNullWithALogLine) {
    Zt::Loader::AbReader::Install();
    testsupport::WriteZip(Path("noindex.ab"), {{"a", "x"}});
    testsupport::WriteZip(Path("badindex.ab"), {{"index.json", "{not json"}});
    std::filesystem::create_directories(Path("adir.ab"));
    for (const char* name : {"absent.ab", "noindex.ab", "badindex.ab", "adir.ab"}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps the count of 1 from adding up over the loop.
        engine::LogCapture log;
        EXPECT_EQ(engine::AssetBundle::LoadFromFile(Path(name)), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
    // An asset whose data entry is missing, or whose kind is unknown, is left out; the rest loads.
    testsupport::WriteZip(
        Path("partial.ab"),
        {{"index.json",
          R"({"assets":{"t":{"kind":"text"},"c":{"kind":"audio","length":1},"w":{"kind":"weird"}}})"}});
    engine::LogCapture log;
    engine::AssetBundle* b = engine::AssetBundle::LoadFromFile(Path("partial.ab"));
    ASSERT_NE(b, nullptr);
    // Only c remains: an audio entry is described fully by the length in the index, so it needs no
    // data entry. The text t lacks its data and w has an unknown kind.
    EXPECT_EQ(b->GetAllAssetNames(), std::vector<std::string>{"c"});
    // One error for each asset left out, so a partly loaded bundle still shows in the log.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}
