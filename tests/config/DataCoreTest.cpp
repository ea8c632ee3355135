// Loading the configuration proxies: order, missing and damaged tables, keyed refresh, JSON lines.
#include <gtest/gtest.h>

#include "config/AimParamProxy.h"
#include "config/ArmCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/ConfigFixture.h"
#include "config/ConfigHooks.h"
#include "config/DataCore.h"
#include "config/ItemEffectProxy.h"
#include "config/SoundProxy.h"
#include "config/StringProxy.h"
#include "config/TargetMissingProxy.h"
#include "engine/Debug.h"

using namespace Zt::Data;
using namespace Zt::Protobuf;
using configtest::writeFamily;
using configtest::writeTable;

namespace {
std::shared_ptr<ProBowCfg> bow(int id, const char* name) {
    auto b = std::make_shared<ProBowCfg>();
    b->ID = id;
    b->ResourceName = name;
    return b;
}
// The names come out in report order, which the registration test compares as the load order.
std::vector<std::string> names(const DataCore& core) {
    std::vector<std::string> out;
    for (const auto& p : core.proxyReport()) out.push_back(p.name);
    return out;
}
}  // namespace

TEST(DataCore, RegistersTheEighteenProxiesInLoadOrder) {
    DataCore core;
    EXPECT_EQ(names(core),
              (std::vector<std::string>{
                  "AimParamProxy", "BowCfgProxy", "CrosshairCfgProxy", "ArmCfgProxy", "ArrowCfgProxy",
                  "FieldDataProxy", "FieldShapeProxy", "ItemEffectProxy", "RoundFactorProxy", "SoundProxy",
                  "StringProxy", "TargetAnimMissingProxy", "TargetGroupProxy", "TargetMissingProxy",
                  "TargetDataProxy", "TargetEffectProxy", "TargetShapeProxy", "TargetScoreProxy"}));
    // The source is part of the lookup: a proxy registered as local is found under FromLocal and
    // gives nothing under the other two sources.
    EXPECT_TRUE(core.getConfigProxy<BowCfgProxy>(DataSource::FromLocal));
    EXPECT_FALSE(core.getConfigProxy<BowCfgProxy>(DataSource::FromNetwork));
    EXPECT_FALSE(core.getConfigProxy<BowCfgProxy>(DataSource::FromBoth));
    // The constructor registers the proxies without reading a table, so readiness has to wait for
    // ReadLocalFile.
    EXPECT_FALSE(core.DataReady());

    // Network proxies are found by their type, so a plain struct local to the test will do. A
    // second registration of the same type throws instead of replacing the first.
    struct MatchState {
        int round = 3;
    };
    core.registerNetworkProxy(std::make_shared<MatchState>());
    EXPECT_EQ(core.getNetworkProxy<MatchState>()->round, 3);
    EXPECT_THROW(core.registerNetworkProxy(std::make_shared<MatchState>()), std::logic_error);
}

TEST(DataCore, MissingTablesLeaveProxiesEmptyAndNoLongerStopTheLoad) {
    DataCore core;
    engine::LogCapture log;
    core.ReadLocalFile();
    EXPECT_TRUE(core.DataReady());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "File is missing. Path = " + engine::Application::persistentDataPath() +
                            "/ReadWritePath/Config/ItemEffect.cfg"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "loadFromConfig: False & "));
    EXPECT_FALSE(log.Contains("Fail to load config: "));
    // No table exists here, yet ItemEffect.cfg accounts for the single error. The other missing
    // tables must not add errors of their own, and the load still ends as ready.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    // The arm record is built in and does not come from a file, so that proxy reports 1 where the
    // others report 0.
    for (const auto& p : core.proxyReport())
        EXPECT_EQ(p.records, p.name == "ArmCfgProxy" ? 1u : 0u) << p.name;
    EXPECT_FALSE(core.getConfigProxy<ItemEffectProxy>()->first(Enum_EffectType::Zoom));
}

TEST(DataCore, AnUnreadableTableEndsTheLoadWithItsPathText) {
    // A table that exists but cannot be opened escapes its proxy.
    std::string path = writeTable("Bow.cfg", std::string("x"));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A privileged user can open the file whatever its permissions say, and then the failure under
    // test would not happen.
    if (std::ifstream(path)) GTEST_SKIP() << "running with rights that read any file";
    DataCore core;
    engine::LogCapture log;
    core.ReadLocalFile();
    // A missing table leaves the load ready, but one that exists and cannot be opened ends it,
    // with the path as the error text.
    EXPECT_FALSE(core.DataReady());
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Fail to load config: " + engine::Application::persistentDataPath() +
                                            "/ReadWritePath/Config/Bow.cfg"));
}

TEST(DataCore, ADamagedTableLeavesTheDataNotReadyAndNamesTheFile) {
    // A keyed family, a listed family and a table of JSON lines, each with bytes that don't decode.
    const std::pair<const char*, std::string> cases[] = {
        {"Bow.cfg", std::string("\x0f\xff\xff", 3)},
        {"ItemEffect.cfg", std::string("\x0f\xff\xff", 3)},
        {"String.cfg", "{\"ID\":1,\"text\":\"a\"}\nnot a row\n"},
    };
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        // Clears the table of the previous case. Otherwise the damaged Bow.cfg would still be
        // there for the later cases and could make them pass by itself.
        std::filesystem::remove_all(configtest::configDir());
        std::string path = writeTable(file, bytes);
        DataCore core;
        engine::LogCapture log;
        core.ReadLocalFile();
        // Readiness has to be checked here as well as the log, because a keyed proxy returns true
        // from loadFromConfig even when its table is damaged.
        EXPECT_FALSE(core.DataReady());
        EXPECT_TRUE(log.Contains("Damaged config table: " + path));
    }
}

TEST(KeyedTables, LaterDuplicateWinsAndAReloadRefreshesKeyByKey) {
    writeFamily<ProBowFamilly>("Bow.cfg", bow(1, "a"), bow(2, "b"), bow(1, "c"));
    BowCfgProxy proxy;
    EXPECT_TRUE(proxy.loadFromConfig());
    // Three records with the IDs 1, 2 and 1 make two entries: the second record 1 replaces "a"
    // with "c" but keeps the first position.
    ASSERT_EQ(proxy.instance.size(), 2u);
    EXPECT_EQ(*proxy.get(1)->ResourceName, "c");
    EXPECT_EQ(proxy.instance.begin()->first, 1);  // kept where it was first set

    writeFamily<ProBowFamilly>("Bow.cfg", bow(2, "B"), bow(3, "C"));
    proxy.loadFromConfig();
    // The reload merges by key. The new file holds 2 and 3, so 2 becomes "B", 3 is added, and 1
    // stays with "c" although the file no longer has it.
    EXPECT_EQ(proxy.instance.size(), 3u);
    EXPECT_EQ(*proxy.get(1)->ResourceName, "c");
    EXPECT_EQ(*proxy.get(2)->ResourceName, "B");
    EXPECT_FALSE(proxy.get(9));
    // The helper bow() does not set op, so this kind must be there without the test having
    // supplied it.
    EXPECT_EQ(proxy.get(3)->op, OP::BowCfg);
}

TEST(KeyedTables, DamagedFamilyFilesAreReportedAndLeaveTheTableAsItWas) {
    auto good = HostProtobuf::serializeProtoObject([] {
        auto f = std::make_shared<ProBowFamilly>();
        f->F.emplace({bow(1, "first"), bow(2, "second")});
        return f;
    }());
    // Truncated inside the second record; the first record's field-1 header flipped to wire type 7.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes flipped = good;
    // A length-delimited field 1 starts with 0x0a, and the xor turns that into 0x07, whose low
    // three bits name no protobuf wire type.
    flipped[0] ^= 0x0d;
    for (const Bytes& bad : {truncated, flipped}) {
        std::string path = writeTable("Bow.cfg", bad);
        BowCfgProxy proxy;
        // A record that is in neither file shows whether the table was touched. The truncated file
        // still has a whole first record, so finding key 7 alone proves that nothing is applied
        // from a family that fails partway.
        proxy.instance.set(7, bow(7, "before"));
        engine::LogCapture log;
        // The result is true despite the damage, so a caller of a keyed proxy can't learn of it
        // from the return value; the error in the log tells.
        EXPECT_TRUE(proxy.loadFromConfig());
        ASSERT_EQ(proxy.instance.size(), 1u);
        EXPECT_EQ(*proxy.get(7)->ResourceName, "before");
        auto errors = log.messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 makes this a test for a prefix. The reason that
        // follows the path is left open and is printed if the check fails.
        EXPECT_EQ(errors[0].rfind("Damaged config table: " + path + ": ", 0), 0u) << errors[0];
    }

    // The listed table keeps its earlier list too.
    auto item = std::make_shared<ProItemEffect>();
    item->EffectType = Enum_EffectType::Power;
    writeFamily<ProItemEffFamilly>("ItemEffect.cfg", item);
    ItemEffectProxy items;
    items.loadFromConfig();
    ASSERT_TRUE(items.first(Enum_EffectType::Power));
    // The cut bow bytes serve as the damaged file for this family too, after a good load has
    // filled the list.
    writeTable("ItemEffect.cfg", truncated);
    engine::LogCapture log;
    items.loadFromConfig();
    EXPECT_EQ(items.instance->size(), 1u);
    EXPECT_TRUE(items.first(Enum_EffectType::Power));
    EXPECT_TRUE(log.Contains("Damaged config table: "));
}

TEST(ArmTable, AlwaysHoldsTheOneBuiltInRecord) {
    writeTable("Dont.cfg", std::string("\x0a\x02\x08\x05", 4));
    ArmCfgProxy arm;
    arm.instance.set(9, std::make_shared<ProArmCfg>());
    EXPECT_TRUE(arm.loadFromConfig());
    // Loading discards the record seeded under 9 and leaves the built-in one under key 1.
    ASSERT_EQ(arm.instance.size(), 1u);
    auto rec = arm.get(1);
    EXPECT_EQ(*rec->ResourceName, "Arm");
    EXPECT_EQ(*rec->BowNodeName, "weapon_mount");
    EXPECT_FALSE(rec->SkinName.has_value());
}

TEST(JsonTables, ReadingStopsAtTheFirstEmptyLine) {
    // The empty line after rows 1 and 2 ends the reading, so row 3 is not loaded although it is
    // well formed, and the size below is 2.
    writeTable("String.cfg", std::string("{\"ID\":1,\"text\":\"Tap to start\"}\n{\"ID\":2,\"text\":\"b\"}\n\n"
                                         "{\"ID\":3,\"text\":\"c\"}\n"));
    StringProxy strings;
    EXPECT_TRUE(strings.loadFromConfig());
    EXPECT_EQ(strings.instance.size(), 2u);
    EXPECT_EQ(strings.Text(StringEnum::Login), "Tap to start");
    // An ID cut off by the empty line and an ID that was in no row both give an empty text instead
    // of an error.
    EXPECT_EQ(strings.Text(3), "");
    EXPECT_EQ(strings.Text(99), "");
}

TEST(JsonTables, ABadLineIsReportedAndLeavesTheTableAsItWas) {
    std::string path = writeTable("String.cfg", std::string("{\"ID\":1,\"text\":\"a\"}\n{\"ID\":\"two\"}\n"));
    StringProxy strings;
    auto old = std::make_shared<StringConfigData>();
    old->ID = 5;
    strings.instance.set(5, old);
    engine::LogCapture log;
    // Row 1 is good and row 2 has text for its ID, so the load fails as a whole: row 1 is not kept
    // and the old row 5 stays. Unlike the damaged keyed family, this returns false. The line
    // number in the message counts from 1.
    EXPECT_FALSE(strings.loadFromConfig());
    EXPECT_EQ(strings.instance.size(), 1u);
    EXPECT_TRUE(strings.get(5));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(
        log.messages(engine::LogType::Error)[0].rfind("Damaged config table: " + path + ": line 2: ", 0), 0u);

    writeTable("String.cfg", std::string("not json\n"));
    EXPECT_FALSE(strings.loadFromConfig());
}

TEST(JsonTables, WrittenRowsReadBack) {
    // Written beside the tables in force: the writable copy once it holds a table.
    writeTable("Other.cfg", std::string());
    TargetMissingProxy proxy;
    auto row = std::make_shared<Target_Missing_Config>();
    row->name = "Plate_01";
    // The two inner pairs form one object, so mesh is an array of one element and mesh[0]["mesh"]
    // reads "plate".
    row->mesh = nlohmann::json::array({{{"path", "body"}, {"mesh", "plate"}}});
    TargetMissingProxy::Map rows;
    rows.set(row->name, row);
    ASSERT_TRUE(proxy.writeToLocalConfigFile(rows));
    TargetMissingProxy back;
    EXPECT_TRUE(back.loadFromConfig());
    ASSERT_TRUE(back.get("Plate_01"));
    EXPECT_EQ(back.get("Plate_01")->mesh[0]["mesh"], "plate");
    // The shader was not set before writing, and it must read back as empty.
    EXPECT_TRUE(back.get("Plate_01")->shader.empty());
}

TEST(ConfigPaths, PathTextFollowsTheVariantAndTheRoot) {
    BowCfgProxy proxy;
    // configPath is the relative name and doesn't change with the files present, while ToString
    // puts it under the root in use: streaming at first, persistent once the table is written
    // there.
    EXPECT_EQ(proxy.configPath(), "ReadWritePath/Config/Bow.cfg");
    // No table yet: the path text names the streaming folder.
    EXPECT_EQ(proxy.ToString(), engine::Application::streamingAssetsPath() + "/ReadWritePath/Config/Bow.cfg");
    writeFamily<ProBowFamilly>("Bow.cfg", bow(1, "a"));
    EXPECT_EQ(proxy.ToString(), engine::Application::persistentDataPath() + "/ReadWritePath/Config/Bow.cfg");
    // This is static state shared by every proxy, so it must be set back to 0 or later tests would
    // look for variant 2.
    ConfigBase::curVersion = 2;
    EXPECT_EQ(ConfigBase::versionPath(), "ReadWritePath/v2/");
    ConfigBase::curVersion = 0;
    // The base class has no table of its own, so asking it for a file name throws.
    EXPECT_THROW(ConfigBase().configFileName(), engine::Exception);
}

TEST(DataCore, TheEngineConfigurationSetsTheVariantThroughItsHook) {
    struct Cfg : EngineCfg {
        int variant = 2;
    };
    DataCore core;
    // With no hook installed the variant in the configuration is not read, so abVer stays 0
    // although Cfg says 2.
    core.setEngineCfg(std::make_shared<Cfg>());
    EXPECT_EQ(core.abVer(), 0);
    Zt::Data::ConfigHooks::Get().variantOf = [](const EngineCfg& cfg) {
        // The hook receives the base type. The cast holds because this test passes nothing but Cfg
        // objects while the hook is installed.
        return static_cast<const Cfg&>(cfg).variant;
    };
    core.setEngineCfg(std::make_shared<Cfg>());
    EXPECT_EQ(core.abVer(), 2);
    EXPECT_EQ(ConfigBase::curVersion, 2);
    // The hook is shared by the whole process. Left in place, it would cast the configurations of
    // other tests to this local type.
    Zt::Data::ConfigHooks::Get().variantOf = nullptr;
    // The path text follows the variant folder once it holds a file.
    BowCfgProxy proxy;
    std::filesystem::create_directories(engine::Application::persistentDataPath() + "/ReadWritePath/v2");
    // An empty file is enough, since the path text depends on the file being there and not on its
    // content.
    std::ofstream(engine::Application::persistentDataPath() + "/ReadWritePath/v2/Bow.cfg") << "";
    EXPECT_EQ(proxy.ToString(), engine::Application::persistentDataPath() + "/ReadWritePath/v2/Bow.cfg");
    EXPECT_EQ(proxy.configPath(), "ReadWritePath/Config/Bow.cfg");
    ConfigBase::curVersion = 0;
}
