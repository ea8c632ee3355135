// The sample tables the build packs load into every proxy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "config/BowCfgProxy.h"
#include "config/DataCore.h"
#include "config/FieldDataProxy.h"
#include "config/ItemEffectProxy.h"
#include "config/RoundFactorProxy.h"
#include "config/SoundProxy.h"
#include "config/StringProxy.h"
#include "config/TargetDataProxy.h"
#include "config/TargetGroupProxy.h"
#include "config/TargetScoreProxy.h"
#include "config/csv/CSVHelper.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace fs = std::filesystem;
using namespace Zt::Data;

namespace {
// The build folder holding this test executable's tree.
fs::path buildRoot() {
    // Follows the Linux link to the running executable, then goes up twice: for build/tests/run
    // the result is build. Moving the executable to another depth breaks both tests below.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}
}  // namespace

// Copies the packed tables to where the core looks for local files, loads them all, then checks
// the references between tables that no single table can check alone.
TEST(SampleTables, EveryProxyLoadsFromTheBuiltTables) {
    fs::path stage = buildRoot() / "stage" / "ReadWritePath" / "Config";
    // Without packed tables the test is skipped rather than failed, with Bow.cfg standing for the
    // whole set.
    if (!fs::exists(stage / "Bow.cfg")) GTEST_SKIP() << "content not built at " << stage;
    fs::path dest = fs::path(engine::Application::persistentDataPath()) / "ReadWritePath" / "Config";
    fs::create_directories(dest);
    // copy_file without options throws when the target exists, so the destination must not already
    // hold tables of the same names.
    for (const auto& e : fs::directory_iterator(stage)) fs::copy_file(e.path(), dest / e.path().filename());

    DataCore core;
    // Capturing starts before the load so that errors logged while reading are counted.
    engine::LogCapture log;
    core.ReadLocalFile();
    EXPECT_TRUE(core.DataReady());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // A table that loads without an error but holds no rows would pass the checks above; this
    // names the proxy concerned.
    for (const auto& p : core.proxyReport()) EXPECT_GT(p.records, 0u) << p.name;

    EXPECT_EQ(core.getConfigProxy<StringProxy>()->Text(StringEnum::Login), "Tap to start");
    auto sound = core.getConfigProxy<SoundProxy>()->get(67);
    ASSERT_TRUE(sound);
    EXPECT_EQ(*sound->name, "SE_TITLE");  // a clip name inside the folder "Sound"
    for (int id : {1, 2, 3, 4, 5, 6, 38, 39, 40, 41, 42, 152, 163})
        EXPECT_TRUE(core.getConfigProxy<SoundProxy>()->get(id)) << id;
    EXPECT_EQ(core.getConfigProxy<BowCfgProxy>()->instance.size(), 4u);
    // The bow the field loader asks for by its record.
    auto fieldBow = core.getConfigProxy<BowCfgProxy>()->get(100);
    ASSERT_TRUE(fieldBow);
    EXPECT_EQ(*fieldBow->ResourceName, "Bow");
    // Each field's round group and each round's target groups exist.
    auto rounds = core.getConfigProxy<RoundFactorProxy>();
    auto groups = core.getConfigProxy<TargetGroupProxy>();
    auto targets = core.getConfigProxy<TargetDataProxy>();
    for (const auto& [id, field] : core.getConfigProxy<FieldDataProxy>()->instance) {
        auto* list = rounds->getGroup(field->RoundFactorGroupID);
        ASSERT_TRUE(list) << id;
        // The walk goes from a field's RoundFactorGroupID to its rounds, from each round's
        // TargetGroupID to the group's rows, and from each row's TargetID to a target.
        // TargetGroupID is text in the round table, so it must be set and begin with a number, or
        // std::stoi throws.
        for (const auto& r : *list) {
            auto* g = groups->getByGroup(std::stoi(*r->TargetGroupID));
            ASSERT_TRUE(g) << *r->TargetGroupID;
            for (const auto& t : *g) EXPECT_TRUE(targets->get(t->TargetID)) << t->TargetID;
        }
    }
    EXPECT_EQ(core.getConfigProxy<TargetScoreProxy>()->getByGroupCnt(1), 10);
    auto items = core.getConfigProxy<ItemEffectProxy>();
    // Starts at 1 because 0 is none, which no item needs to offer.
    for (int t = 1; t <= 8; ++t)
        EXPECT_TRUE(items->first(static_cast<Zt::Protobuf::Enum_EffectType>(t))) << t;
}

TEST(SampleTables, TheBuiltCsvTableReadsFromItsPlace) {
    fs::path csv = buildRoot() / "Data" / "CSVs" / "RoomBuid.csv";
    if (!fs::exists(csv)) GTEST_SKIP() << "content not built";
    // "../Data/CSVs" of a data folder beside it.
    engine::Application::setDataPath((buildRoot() / "builtin").string());
    // The table is asked for by bare name, without folder or extension. The data path has to be
    // set first: from builtin, the step up and down again ends in the same Data/CSVs folder that
    // was checked above.
    std::string text = morlen::CSVHelper::ReadCSV("RoomBuid");
    EXPECT_NE(text.find("仓库入口"), std::string::npos);
    EXPECT_EQ(morlen::CSVHelper::GetDataCount("RoomBuid"), 3);
}
