// The bundle reader scene against bundles in the persistent folder: a listed target whose bundle is there is
// loaded, placed and its bundle released; the others are skipped; the shipped target set loads whole; a load
// that finds nothing places nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "config/ConfigRoot.h"
#include "config/loader/AbReader.h"
#include "config/loader/AbWriter.h"
#include "config/loader/ResLoaderMgr.h"
#include "devtools/DevToolsComponentTypes.h"
#include "devtools/GameVideoReceiver.h"
#include "devtools/ReadAssetbundles.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/GameHooks.h"
#include "services/DeviceInfo.h"
#include "targets/TargetComponentTypes.h"
#include "targets/Target_Missing.h"

using Zt::Loader::ResLoaderMgr;
using Zt::Missing::Target_Missing;
using Zt::Test::ReadAssetbundles;

namespace {
class BundleReader : public ::testing::Test {
  protected:
    void SetUp() override {
        Zt::Loader::AbReader::Install();
        targets::LinkComponentTypes();
        devtools::LinkComponentTypes();
        // No repair rows: the repairs find nothing to do and only their pools are exercised.
        GameHooks::Get().targets.missingRow = [](const std::string&) { return nullptr; };
        GameHooks::Get().targets.missingAnimRow = [](const std::string&) { return nullptr; };
    }
    void TearDown() override { Target_Missing::Clean(); }
    static std::string Persistent(const std::string& rel) {
        return Zt::Data::ConfigRoot::PersistRootPath() + "/" + rel;
    }
    static void WriteModelBundle(const std::string& rel, const std::string& asset) {
        ASSERT_TRUE(Zt::Loader::AbWriter()
                        .BlueprintFile(asset, "name: " + asset + "\ncomponents:\n  - MeshRenderer:\n")
                        .Write(Persistent(rel)));
    }
    static std::vector<std::string> Names(const ReadAssetbundles& r) {
        std::vector<std::string> out;
        for (const auto& go : r.placed) out.push_back(go ? go->name() : "(gone)");
        return out;
    }
};
}  // namespace

TEST_F(BundleReader, PlacesEachListedTargetWhoseBundleIsThereAndReleasesItsBundle) {
    ASSERT_EQ(ReadAssetbundles::TargetNames.size(), 123u);
    EXPECT_EQ(ReadAssetbundles::TargetBundle("CmsDistancesign@30"), "target/cmsdistancesign@30");

    // None on the device: nothing placed, the repairs' pools emptied all the same.
    Target_Missing::bundlesOpened = 5;
    auto* none = engine::GameObject::Create("Reader")->AddComponent<ReadAssetbundles>();
    engine::Application::StepFrames(1);
    EXPECT_TRUE(none->placed.empty());
    EXPECT_EQ(Target_Missing::bundlesOpened, 0) << "the repairs were cleaned";
    engine::Destroy(&none->gameObject());

    WriteModelBundle("target/cmsdistancesign@30.ab", "30");
    WriteModelBundle("target/cmsbottle@bottle01.ab", "Bottle01");
    // A bundle under the name's own spelling is not the lower-case one the reader looks for.
    WriteModelBundle("Target/CmsEtc@Rock.ab", "Rock");
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ReadAssetbundles>();
    engine::Application::StepFrames(1);
    const std::vector<std::string> names = Names(*reader);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind("Bottle01", 0), 0u) << "list order: the bottles come before the signs";
    EXPECT_EQ(names[1].rfind("30", 0), 0u);
    EXPECT_FALSE(ResLoaderMgr::Instance()->IsBundleOpen("target/cmsdistancesign@30")) << "released";
    EXPECT_TRUE(reader->placed[1]) << "the copy stays";
}

TEST_F(BundleReader, LoadAllPlacesEveryModelOfTheTargetSetAndAMissingBundlePlacesNothing) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ReadAssetbundles>();
    engine::Application::StepFrames(1);
    reader->OneWay();
    reader->loadAll();
    engine::Application::StepFrames(30);
    EXPECT_TRUE(reader->placed.empty()) << "neither bundle is there";

#ifdef SKARNWELL_TARGET_BUNDLE
    std::filesystem::create_directories(Persistent("Target"));
    std::filesystem::copy_file(SKARNWELL_TARGET_BUNDLE, Persistent("Target/cmsdefault.ab"));
    reader->loadAll();
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !reader->placed.empty(); }, 60));
    std::vector<std::string> names = Names(*reader);
    for (auto& n : names) n = n.substr(0, n.find("(Clone)"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TargetDefault", "Target_Balloon", "Target_Bottle"}));
#endif
}

TEST_F(BundleReader, TheFileRequestPlacesTheArmOrLogsItsError) {
    engine::Application::setStreamingAssetsPath(Persistent("no-such-streaming"));
    DeviceInfo::ResetCache();
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ReadAssetbundles>();
    engine::Application::StepFrames(1);
    engine::LogCapture log;
    reader->SecondWay();
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !log.entries().empty(); }, 120));
    EXPECT_TRUE(reader->placed.empty());

    // With the bundle in the streaming folder its "arm01" is placed.
    engine::Application::setStreamingAssetsPath(Persistent("streaming"));
    DeviceInfo::ResetCache();
    WriteModelBundle("streaming/Arm/arm01", "arm01");
    reader->SecondWay();
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !reader->placed.empty(); }, 120));
    EXPECT_EQ(reader->placed[0]->name().rfind("arm01", 0), 0u);
}
