// CSV tables: cells of every type, arrays and vectors, line handling, GB2312 files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/csv/CSVHelper.h"
#include "config/csv/RoomBuid.h"
#include "engine/Application.h"

using morlen::CSVHelper;

namespace {
// Turns CSV text into typed rows and back, and reads and writes such tables as GB2312 files. A row
// type like this one lists its columns in Properties, which ties each column name to a member;
// GetTableData fills rows through that list and GetCSVContent writes them out by it. A table
// starts with a line of names and a line of descriptions, and its data begins on the third line,
// keyed by id. Rows that cannot be parsed are dropped and logged, which the tests observe through
// LogCapture.
struct Room : morlen::CSVDataBase {
    int id = 0;
    std::string name;
    float scale = 0;
    bool locked = false;
    std::vector<int> monsters;
    std::vector<float> weights;
    std::vector<std::string> blueprints;
    engine::Vector3 pos;
    morlen::Vector3Array path;

    static const std::vector<morlen::CSVProperty<Room>>& Properties() {
        // The order here is the order of the columns in written text. The attribute's text goes
        // into the description line; a column without an attribute adds nothing there.
        static const std::vector<morlen::CSVProperty<Room>> props = {
            morlen::csvProperty("id", &Room::id, morlen::CSVInfoAttribute{true, "编号"}),
            morlen::csvProperty("name", &Room::name, morlen::CSVInfoAttribute{true, "名字"}),
            morlen::csvProperty("scale", &Room::scale),
            morlen::csvProperty("locked", &Room::locked),
            morlen::csvProperty("monsters", &Room::monsters),
            morlen::csvProperty("weights", &Room::weights),
            morlen::csvProperty("blueprints", &Room::blueprints),
            morlen::csvProperty("pos", &Room::pos),
            morlen::csvProperty("path", &Room::path),
        };
        return props;
    }
};

// The trailing comma gives the header a tenth, unnamed cell that no property uses.
const std::string header = "id,name,scale,locked,monsters,weights,blueprints,pos,path,\n说明,,,,,,,,,\n";

// Also creates the table folder, which the tests that write files directly with std::ofstream rely
// on. They call this first.
std::string writeGb2312(const std::string& name, const std::string& utf8) {
    std::string path = CSVHelper::CSVPath(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CSVHelper::WriteString(path, utf8, "GB2312");
    return path;
}
}  // namespace

TEST(CSVCells, EveryTypeArraysAndVectors) {
    // This row has nine cells against the header's ten and is still accepted. It also mixes in an
    // upper-case TRUE and a CRLF line end.
    auto table = CSVHelper::GetTableData<Room>(header +
                                               "3,房间甲,1.5,TRUE,1|2|3,0.5|2,a||b,|1&2&3,|1&2&3|4&5&6\r\n"
                                               "\n"
                                               "5,,,,,,,,,\n"
                                               "9,x,2,false,7,,c,|0&0&1,|\n");
    ASSERT_EQ(table.size(), 3u);
    const Room& a = **table.find(3);
    EXPECT_EQ(a.name, "房间甲");
    EXPECT_EQ(a.scale, 1.5f);
    EXPECT_TRUE(a.locked);
    EXPECT_EQ(a.monsters, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.weights, (std::vector<float>{0.5f, 2}));
    // An empty element between two bars is kept on reading, though SetArrayToString leaves it out
    // on writing.
    EXPECT_EQ(a.blueprints, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(a.pos.z, 3);
    ASSERT_TRUE(a.path);
    ASSERT_EQ(a.path->size(), 2u);
    EXPECT_EQ((*a.path)[1].x, 4);

    const Room& empty = **table.find(5);  // empty cells give the defaults; the blank line shifts nothing
    EXPECT_EQ(empty.scale, 0);
    EXPECT_FALSE(empty.locked);
    EXPECT_TRUE(empty.monsters.empty());
    EXPECT_EQ(empty.pos.x, 0);
    // An empty cell leaves the optional unset, while a lone bar, as in row 9, gives a list that is
    // present but empty.
    EXPECT_FALSE(empty.path.has_value());

    const Room& c = **table.find(9);
    EXPECT_EQ(c.name, "x");
    ASSERT_TRUE(c.path);
    EXPECT_TRUE(c.path->empty());
}

TEST(CSVCells, BadRowsAreDroppedWithTheirLineIndex) {
    engine::LogCapture log;
    auto table = CSVHelper::GetTableData<Room>(header +
                                               "1,a,abc,,,,,,,\n"     // float with letters
                                               "2,b,1,maybe,,,,,,\n"  // not a bool
                                               "3,c\n"                // short line
                                               "4,d,1,,1|x,,,,,\n"    // bad array element
                                               "5,e,1,,,,,|1&2,,\n"   // two components
                                               "6,f,,,,,,,,\n"
                                               "6,g,,,,,,,,\n");  // repeated key
    ASSERT_EQ(table.size(), 1u);
    // Of two rows with the same key the first stays, and the second is reported as an error.
    EXPECT_EQ((*table.find(6))->name, "f");
    for (int line : {2, 3, 4, 5, 6, 8})
        EXPECT_TRUE(log.Has(engine::LogType::Error,
                            "CSVHelper GetTableData exception in line:" + std::to_string(line)))
            << line;
}

TEST(CSVCells, TableShapes) {
    engine::LogCapture log;
    // Two header lines without data are a valid empty table, so nothing is logged. Empty text has
    // too few lines and is an error.
    EXPECT_TRUE(CSVHelper::GetTableData<Room>("id,name\n说明,").empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_TRUE(CSVHelper::GetTableData<Room>("").empty());  // one line
    EXPECT_TRUE(log.Has(engine::LogType::Error, "CSVHelper GetTableData the table is empty:2"));

    // The 2 is the index of the first data line. Values are gathered by column name, and the blank
    // line adds no entry to either column.
    auto dict = CSVHelper::ReadDataToDict(CSVHelper::SplitLines("a,b\nd,d\n1,2\n\n3,4"), 2);
    EXPECT_EQ(dict["a"], (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(dict["b"], (std::vector<std::string>{"2", "4"}));
    EXPECT_TRUE(CSVHelper::ReadDataToDict({"a"}, 2).empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "CSVHelper ReadToDict csv lines count is error:1"));
}

TEST(CSVCells, WritersAndTheTableText) {
    EXPECT_EQ(CSVHelper::SetArrayToVecter3(std::vector<engine::Vector3>{{1, 2, 3}}), "|1.00&2.00&3.00");
    // A missing list and an empty one are written alike, so a missing one comes back as present
    // but empty.
    EXPECT_EQ(CSVHelper::SetArrayToVecter3(std::nullopt), "|");
    EXPECT_EQ(CSVHelper::SetArrayToVecter3(std::vector<engine::Vector3>{}), "|");
    EXPECT_EQ(CSVHelper::SetVecter3({0.5f, -1, 2}), "|0.50&-1.00&2.00");
    EXPECT_EQ(CSVHelper::SetArrayToString({"a", "", "b"}), "a|b");
    // Floats in arrays and vectors are rounded to two decimals, so 0.126 becomes 0.13 and the lost
    // digits do not come back on reading.
    EXPECT_EQ(CSVHelper::SetArrayToFloat({1, 0.126f}), "1.00|0.13");
    EXPECT_EQ(CSVHelper::SetArrayToInt({}), "");
    EXPECT_EQ(CSVHelper::GetTypeName("Single[]"), "float[]");
    EXPECT_EQ(CSVHelper::GetTypeName("Vector3"), "Vector3");

    Zt::Data::OrderedMap<int, std::shared_ptr<Room>> rows;
    auto r = std::make_shared<Room>();
    r->id = 7;
    r->name = " 甲 ";
    r->scale = 1.5f;
    r->monsters = {1, 2};
    r->path = std::vector<engine::Vector3>{{1, 2, 3}};
    rows.set(7, r);
    std::string text = CSVHelper::GetCSVContent(rows);
    // The spaces around the name are trimmed, and a plain float is written as 1.5 while vector
    // components get two decimals. The last row ends without a comma or a line end.
    EXPECT_EQ(text,
              "id,name,scale,locked,monsters,weights,blueprints,pos,path,\n编号,名字,\n"
              "7,甲,1.5,False,1|2,,,|0.00&0.00&0.00,|1.00&2.00&3.00");
    // The description line has fewer cells than the header, which does not matter because reading
    // skips it.
    auto back = CSVHelper::GetTableData<Room>(text);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ((*back.find(7))->monsters, r->monsters);
}

TEST(CSVCells, ARoomBuildTableReadsEveryColumnAndWritesItBack) {
    const std::string text =
        "id,templateNum,complexName,roomID,monsterIDs,blueprintNames,blueprintPos,blueprintScales,"
        "blueprintRotations,block,\n编号,模板,,,,,,,,,\n"
        "4,2,仓库,12,101|102,Crate|Barrel,|1&0&2|3&0&4,|1&1&1|2&2&2,|0&90&0|0&0&0,B1\n"
        "5,1,,13,,,|,|,|,\n";
    auto rows = CSVHelper::GetTableData<morlen::RoomBuid>(text);
    // The second row leaves most cells empty or holding only a bar; it must still count as a row.
    ASSERT_EQ(rows.size(), 2u);
    const auto& room = **rows.find(4);
    EXPECT_EQ(room.templateNum, 2);
    EXPECT_EQ(room.complexName, "仓库");
    EXPECT_EQ(room.roomID, 12);
    EXPECT_EQ(room.monsterIDs, (std::vector<int>{101, 102}));
    EXPECT_EQ(room.blueprintNames, (std::vector<std::string>{"Crate", "Barrel"}));
    ASSERT_TRUE(room.blueprintPos && room.blueprintScales && room.blueprintRotations);
    ASSERT_EQ(room.blueprintPos->size(), 2u);
    EXPECT_EQ((*room.blueprintPos)[1].z, 4);
    EXPECT_EQ((*room.blueprintScales)[1].y, 2);
    EXPECT_EQ((*room.blueprintRotations)[0].y, 90);
    EXPECT_EQ(room.block, "B1");
    const auto& bare = **rows.find(5);
    EXPECT_TRUE(bare.monsterIDs.empty());
    EXPECT_TRUE(bare.blueprintPos && bare.blueprintPos->empty());

    // Written and read again, every column survives.
    auto again = CSVHelper::GetTableData<morlen::RoomBuid>(CSVHelper::GetCSVContent(rows));
    ASSERT_EQ(again.size(), 2u);
    const auto& back = **again.find(4);
    EXPECT_EQ(back.blueprintNames, room.blueprintNames);
    EXPECT_EQ(back.monsterIDs, room.monsterIDs);
    EXPECT_EQ((*back.blueprintRotations)[0].y, 90);
    EXPECT_EQ(back.block, "B1");
}

TEST(CSVFiles, Gb2312FilesReadBackAndOnlyTheLineEndIsDropped) {
    std::string text = header + "3,靶场房间,1,,,,,,,";
    std::string path = writeGb2312("Rooms", text);
    // The file really holds GB2312: 靶 is B0 D0.
    std::ifstream in(path, std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(raw.find("\xB0\xD0"), std::string::npos);
    // The text passed in has no line end, so this one was added by WriteString. ReadCSV takes it
    // off again, which makes the next comparison exact.
    EXPECT_EQ(raw.back(), '\n');
    EXPECT_EQ(CSVHelper::ReadCSV("Rooms"), text);
    EXPECT_EQ((*CSVHelper::GetTableData<Room>(CSVHelper::ReadCSV("Rooms")).find(3))->name, "靶场房间");

    // A file without a final line end keeps its last character.
    std::ofstream(CSVHelper::CSVPath("NoEnd"), std::ios::binary) << "id,name\nd,d\n1,ab";
    EXPECT_EQ(CSVHelper::ReadCSV("NoEnd"), "id,name\nd,d\n1,ab");
    std::ofstream(CSVHelper::CSVPath("Crlf"), std::ios::binary) << "a\r\n";
    // Both characters of a CRLF end are dropped, not just the line feed.
    EXPECT_EQ(CSVHelper::ReadCSV("Crlf"), "a");

    // A file that is absent, a blank name and bytes that are not GB2312 all give empty text
    // instead of an exception.
    EXPECT_EQ(CSVHelper::ReadCSV("Absent"), "");
    EXPECT_EQ(CSVHelper::ReadCSV(""), "");
    std::ofstream(CSVHelper::CSVPath("NotGb"), std::ios::binary) << "\xff\xff";
    EXPECT_EQ(CSVHelper::ReadCSV("NotGb"), "");
}

TEST(CSVFiles, DataCountIsTheHighestId) {
    writeGb2312("Ids", "id,name\n说明,\n3,a\n9,b\n\nx,c\n5,d");
    // Neither the number of rows nor the last id, 5, is returned. The blank line and the id x,
    // which is not a number, are passed over without ending the search.
    EXPECT_EQ(CSVHelper::GetDataCount("Ids"), 9);
    EXPECT_EQ(CSVHelper::GetDataCount(""), 0);
    EXPECT_EQ(CSVHelper::GetDataCount("Absent"), 0);
}
