// The converter and the load timing tool over a semicolon field table, read back through the game's proxies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TempFolder.h"
#include "config/FieldDataProxy.h"
#include "config/SoundProxy.h"
#include "config/TargetGroupProxy.h"
#include "data/FieldDataFile.h"
#include "devtools/ConfigReader.h"
#include "devtools/Tools.h"
#include "engine/Debug.h"

using namespace Zt::Test;
using devtest::TempFolder;

namespace {

const char* kFieldTable =
    "1;10;RoundIndex;w1;t1;100;a;b;0,0,1;p1;q1;\n"
    "2;20;ShotIndex;w2;t2;200;c;d;0,0,2;p2;q2;\n";

// Reads a family file the way the game's proxies do.
template <class Proxy>
struct ProxyReader : Proxy {
    typename Proxy::Map Load(const std::string& path) {
        typename Proxy::Map m;
        this->readFile(path, m);
        return m;
    }
};

int Tool(std::vector<std::string> args, std::string* outText = nullptr, std::string* errText = nullptr) {
    std::ostringstream out, err;
    int rc = devtools::RunTool(args, out, err);
    if (outText) *outText = out.str();
    if (errText) *errText = err.str();
    return rc;
}

}  // namespace

TEST(Converter, TurnsTheFieldTableIntoFamilyJsonAndProtobufThatLoad) {
    TempFolder dir;
    dir.Write("FieldData.txt", kFieldTable);
    std::string out;
    ASSERT_EQ(Tool({"convert-field", dir / "FieldData.txt", dir / "out"}, &out), 0) << out;
    EXPECT_NE(out.find("2 rows"), std::string::npos);

    auto family = ProxyReader<Zt::Data::FieldDataProxy>().Load(dir / "out/FieldData.cfg");
    ASSERT_EQ(family.size(), 2u);
    EXPECT_EQ((*family.find(2))->RoundFactorGroupID, 20);
    EXPECT_EQ((*family.find(2))->FieldShapeID, 200);
    EXPECT_EQ((*family.find(2))->DefaultPlayerPos, "0,0,2");
    EXPECT_FALSE((*family.find(2))->Mark);

    auto rows = tarnix::FieldDataFile::ById(tarnix::FieldDataFile::Parse(dir.Read("out/FieldDataP.cfg")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[2].factorapplytype(), 2);
    EXPECT_EQ(rows[2].playerpos2(), "q2");
    EXPECT_EQ(rows[1].visibleconsumableitemidssub(), "b");

    // The timing tool reads the three encodings back, the source composed by reference, and the protobuf
    // file by request and the family after a wait, on frames, and says how long each took.
    std::string timing;
    ASSERT_EQ(Tool({"loadtime", dir / "out", "--source", dir / "FieldData.txt"}, &timing), 0);
    for (const char* label : {"Load with json : ", "Load with protobuf : ", "Load with protobuf with AOT : ",
                              "Load with reflection : "})
        EXPECT_NE(timing.find(label), std::string::npos) << label;
    EXPECT_NE(timing.find("rows json 2, protobuf 2, family 2, requested 2, started 2"), std::string::npos)
        << timing;
}

TEST(Converter, TheGeneratorAndTheFamilyCheckRunAsTools) {
    TempFolder dir;
    dir.Write("FieldData.cfg", kFieldTable);
    std::string out;
    ASSERT_EQ(Tool({"generate-config", dir.path().string()}, &out), 0) << out;
    EXPECT_NE(out.find("Type : TableHeader_FieldData"), std::string::npos) << out;
    auto family = ProxyReader<Zt::Data::FieldDataProxy>().Load(dir / "ReadWritePath/Config/FieldData.cfg");
    ASSERT_EQ(family.size(), 2u);
    EXPECT_EQ((*family.find(1))->FieldShapeID, 100);

    ASSERT_EQ(Tool({"test-family", "FieldData", dir.path().string()}, &out), 0);
    EXPECT_EQ(
        out,
        R"({"op":0,"ID":1,"RoundFactorGroupID":10,"FieldShapeID":100,"DefaultPlayerPos":"0,0,1","Mark":""})"
        "\n");
    ASSERT_EQ(Tool({"copy-check"}, &out), 0);
    EXPECT_EQ(out, "{\"ID\":1,\"namee\":\"al\"}\n");
}

TEST(Converter, JsonLinesRoundTripAndALaterRowReplacesAnEarlierOne) {
    TempFolder dir;
    ConfigReader reader({dir.path().string(), dir.path().string(), dir.path().string()});
    auto table = StreamComposer::ComposeAs<TableHeader_FieldData>(kFieldTable);
    reader.toJson(table);
    std::string lines = dir.Read("ReadWritePath/Config/FieldData.cfg");
    // One more line for ID 1: it wins.
    TableHeader_FieldData replacement;
    replacement.ID = 1;
    replacement.RoundFactorGroupID = 99;
    lines += RowToJson(replacement);
    dir.Write("ReadWritePath/Config/FieldData.cfg", lines + "\n");
    auto loaded = reader.loadConfig_json();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].RoundFactorGroupID, 99);
    EXPECT_EQ(loaded[2].FactorApplyType, Enum_RoundFactorType::ShotIndex);
    EXPECT_EQ(loaded[2].PlayerPos1, "p2");
}

TEST(Converter, ConvertsOtherTablesByColumnNameAndRefusesUnknownOnes) {
    TempFolder dir;
    dir.Write("TargetGroup.txt", "1;5;11;2;5;12;");
    ASSERT_EQ(Tool({"convert", "TargetGroup", dir / "TargetGroup.txt", dir / "out"}), 0);
    auto groups = ProxyReader<Zt::Data::TargetGroupProxy>().Load(dir / "out/TargetGroup.cfg");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ((*groups.find(2))->TargetID, 12);
    EXPECT_EQ((*groups.find(2))->op, Zt::Protobuf::OP::TargetGroup);

    std::string err;
    EXPECT_EQ(Tool({"convert", "BowResource", dir / "TargetGroup.txt", dir / "out"}, nullptr, &err), 1);
    EXPECT_NE(err.find("no record family"), std::string::npos);
    dir.Write("bad.txt", "1;;3;");
    EXPECT_EQ(Tool({"convert", "TargetGroup", dir / "bad.txt", dir / "out2"}, nullptr, &err), 1);
    EXPECT_NE(err.find("Int32 : empty table column"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "out2/TargetGroup.cfg"));
    EXPECT_EQ(Tool({"convert", "TargetGroup"}), 2);
}

TEST(Converter, CopyMatchesNamesAndFailsOnATypeMismatch) {
    TableHeader_FieldData row;
    row.ID = 3;
    row.RoundFactorGroupID = 4;
    row.DefaultPlayerPos = "here";
    Zt::Protobuf::ProFieldDataCfg record;
    copy(row, record);
    EXPECT_EQ(record.ID, 3);
    EXPECT_EQ(record.RoundFactorGroupID, 4);
    EXPECT_EQ(record.DefaultPlayerPos, "here");

    // A row keyed by text into a record keyed by number: the partners' types differ.
    Zt::Protobuf::ProFieldShapeDataCfg shape;
    TableHeader_ItemEffect effect;
    effect.ID = "x";
    EXPECT_THROW(copy(effect, shape), ArgumentError);

    engine::LogCapture log;
    EXPECT_EQ(ConfigReader({".", ".", "."}).TestCopy(), R"({"ID":1,"namee":"al"})");
}

TEST(Converter, PlaceholderSoundTableIsWrittenOnceAndNeverOverwritten) {
    TempFolder dir;
    ConfigReader reader({dir.path().string(), dir.path().string(), dir.path().string()});
    ASSERT_TRUE(reader.toSound());
    std::string first = dir.Read("ReadWritePath/Config/Sound.cfg");
    auto sounds = ProxyReader<Zt::Data::SoundProxy>().Load(dir / "ReadWritePath/Config/Sound.cfg");
    ASSERT_EQ(sounds.size(), 10u);
    EXPECT_EQ((*sounds.find(9))->name, "archery9");
    EXPECT_FLOAT_EQ((*sounds.find(9))->vol, 1.0f);

    engine::LogCapture log;
    EXPECT_FALSE(reader.toSound());
    EXPECT_EQ(dir.Read("ReadWritePath/Config/Sound.cfg"), first);
}

TEST(Converter, TheSampleSourceTablesConvertToTheShippedRows) {
    TempFolder dir;
    std::string content = SKARNWELL_CONTENT_DIR;
    ASSERT_EQ(Tool({"convert-field", content + "/devtools/FieldData.txt", dir / "out"}), 0);
    ASSERT_EQ(Tool({"convert", "TargetGroup", content + "/devtools/TargetGroup.txt", dir / "out"}), 0);
    auto fields = ProxyReader<Zt::Data::FieldDataProxy>().Load(dir / "out/FieldData.cfg");
    auto groups = ProxyReader<Zt::Data::TargetGroupProxy>().Load(dir / "out/TargetGroup.cfg");

    std::string text;
    bool missing = false;
    ASSERT_TRUE(engine::ReadWholeFile(content + "/config/FieldData.json", text, missing));
    auto shippedFields = nlohmann::json::parse(text);
    ASSERT_EQ(fields.size(), shippedFields.size());
    for (const auto& row : shippedFields) {
        auto* got = fields.find(row["ID"].get<int>());
        ASSERT_TRUE(got) << row.dump();
        EXPECT_EQ((*got)->RoundFactorGroupID, row["RoundFactorGroupID"].get<int>());
        EXPECT_EQ((*got)->FieldShapeID, row["FieldShapeID"].get<int>());
        EXPECT_EQ((*got)->DefaultPlayerPos, row["DefaultPlayerPos"].get<std::string>());
    }
    ASSERT_TRUE(engine::ReadWholeFile(content + "/config/TargetGroup.json", text, missing));
    auto shippedGroups = nlohmann::json::parse(text);
    ASSERT_EQ(groups.size(), shippedGroups.size());
    for (const auto& row : shippedGroups) {
        auto* got = groups.find(row["ID"].get<int>());
        ASSERT_TRUE(got) << row.dump();
        EXPECT_EQ((*got)->GroupID, row["GroupID"].get<int>());
        EXPECT_EQ((*got)->TargetID, row["TargetID"].get<int>());
    }
}
