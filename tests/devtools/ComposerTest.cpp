// Composing semicolon tables into keyed rows.
#include <gtest/gtest.h>

#include <sstream>

#include "devtools/StreamComposer.h"

using namespace Zt::Test;

TEST(StreamComposer, FillsRowsByColumnOrderAndIgnoresCellsLeftOver) {
    struct Case {
        const char* text;
        std::vector<std::array<int, 3>> rows;
    };
    const Case cases[] = {
        {"1;2;3;", {{1, 2, 3}}},                       // the empty cell after the last ";" is ignored
        {"1;2;3;4;5;", {{1, 2, 3}}},                   // a partial row is ignored
        {"1;2;3;\n4;5;6;\n", {{1, 2, 3}, {4, 5, 6}}},  // line breaks before number cells are tolerated
        {"", {}},
    };
    for (const auto& c : cases) {
        auto table = StreamComposer::Compose("TargetGroup", std::string(c.text));
        ASSERT_TRUE(table) << c.text;
        const auto& rows = std::get<KeyedTable<TableHeader_TargetGroup>>(*table);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.text;
        std::size_t i = 0;
        for (const auto& [key, row] : rows) {
            EXPECT_EQ(key, row->ID);
            EXPECT_EQ((std::array<int, 3>{row->ID, row->GroupID, row->TargetID}), c.rows[i++]) << c.text;
        }
    }
}

TEST(StreamComposer, ConvertsEveryColumnKindOfAWideRecord) {
    std::istringstream in("5;7;RoundTime;calm;slow;3;1,2;9;0,0,1;p1;p2;");
    auto table = StreamComposer::Compose("FieldData", in);
    ASSERT_TRUE(table);
    EXPECT_EQ(StreamComposer::TypeName(*table), "TableHeader_FieldData");
    const auto& row = *std::get<KeyedTable<TableHeader_FieldData>>(*table).find(5);
    EXPECT_EQ(row->RoundFactorGroupID, 7);
    EXPECT_EQ(row->FactorApplyType, Enum_RoundFactorType::RoundTime);
    EXPECT_EQ(row->TargetMovingStageDesc, "slow");
    EXPECT_EQ(row->VisibleConsumableItemIDs, "1,2");
    EXPECT_EQ(row->PlayerPos2, "p2");

    auto targets = StreamComposer::ComposeAs<TableHeader_TargetData>(
        "4;1;2;3;x;10;1.5; -2.25 ;3;0;anim;1;0.5;0;2.5;3;0.75;");
    const auto& t = *targets.find(4);
    EXPECT_FLOAT_EQ(t->PosX, 1.5f);
    EXPECT_FLOAT_EQ(t->PosY, -2.25f);
    EXPECT_FLOAT_EQ(t->Radius, 0.75f);
}

TEST(StreamComposer, TextKeysKeepLineBreaksAndEnumsTakeExactNamesOrNumbers) {
    auto table = StreamComposer::ComposeAs<TableHeader_ItemEffect>("a;Zoom;d;1;2;Play;\nb;2;e;3;4;Turn;");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ((*table.find("a"))->EffectType, Zt::Protobuf::Enum_EffectType::Zoom);
    // The first column is text: the line break belongs to the next row's key.
    ASSERT_TRUE(table.contains("\nb"));
    EXPECT_EQ((*table.find("\nb"))->EffectType, Zt::Protobuf::Enum_EffectType::Zoom);
    EXPECT_EQ((*table.find("\nb"))->EffectDuration, Zt::Protobuf::Enum_EffectDuration::Turn);
    EXPECT_THROW(StreamComposer::ComposeAs<TableHeader_ItemEffect>("a;zoom;d;1;2;Play;"), ConversionError);
}

TEST(StreamComposer, RefusesBadCellsAndDuplicateKeysWithoutAPartialTable) {
    struct Case {
        const char* table;
        const char* text;
        const char* message;  // empty: only the error kind is checked
    };
    const Case invalid[] = {
        {"TargetGroup", "1;;3;", "Int32 : empty table column"},
        {"TargetGroup", "1;x2;3;", "Int32 : empty table column"},
        {"TargetShapeData", "1;r;s;e;a;;2;", "Single : empty table column"},
    };
    for (const auto& c : invalid) {
        try {
            StreamComposer::Compose(c.table, std::string(c.text));
            ADD_FAILURE() << c.text;
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(StreamComposer::Compose("TargetGroup", std::string("1;99999999999;3;")), ConversionError);
    EXPECT_THROW(StreamComposer::Compose("TargetGroup", std::string("7;1;1;7;2;2;")), DuplicateKeyError);
    EXPECT_FALSE(StreamComposer::Compose("NoSuchTable", std::string("1;2;3;")));
}
