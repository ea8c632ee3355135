// The wire form of the three schemas: unknown fields survive the design data and the player message, and are
// dropped from the field rows.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include "FieldData.pb.h"
#include "GamePredata.pb.h"
#include "PlayerInfo.pb.h"
#include "data/DesignData.h"
#include "data/FieldDataFile.h"

namespace {

using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

// Appends fields a newer schema might have: a varint, a fixed32, a string and a nested message.
std::string WithUnknownFields(std::string bytes, int firstField) {
    // A tag is the field number shifted left by 3, plus the wire type: 0 for a varint, 5 for four
    // fixed bytes, 2 for data with a length in front. Field 100 as a varint gives 800. The four
    // numbers from firstField on must be unused in the schema, or the parser would take them as
    // known fields.
    StringOutputStream raw(&bytes);
    CodedOutputStream out(&raw);
    out.WriteTag((firstField << 3) | 0);
    out.WriteVarint32(77);
    out.WriteTag(((firstField + 1) << 3) | 5);
    out.WriteLittleEndian32(0x3f800000);
    out.WriteTag(((firstField + 2) << 3) | 2);
    out.WriteVarint32(5);
    out.WriteString("newer");
    out.WriteTag(((firstField + 3) << 3) | 2);
    out.WriteVarint32(2);
    // The nested message is two bytes, matching the length just written: the tag 0x08 is field 1
    // as a varint, and its value is 1.
    out.WriteRaw("\x08\x01", 2);
    // The stream grows the string ahead of what is written, and Trim() cuts off the spare end. The
    // destructor would do so too late, after the return value has been made.
    out.Trim();
    return bytes;
}

TEST(WireForm, DesignDataKeepsUnknownFieldsByteForByte) {
    tarnix::data::GamePredata root;
    root.set_eyecamreadyfov(34);
    auto& weapon = (*root.mutable_weapons())[7];
    weapon.set_id(7);
    weapon.set_name("Test");
    std::string bytes = WithUnknownFields(root.SerializeAsString(), 100);

    tarnix::data::GamePredata parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_EQ(parsed.GetReflection()->GetUnknownFields(parsed).field_count(), 4);
    // The bytes can match exactly because known fields are written before unknown ones, which is
    // the order the helper built. The weapons map has a single entry, so map order can't
    // interfere.
    EXPECT_EQ(parsed.SerializeAsString(), bytes);

    // Unknown fields inside a row survive too, and so does the loaded design data as a whole.
    tarnix::data::Weapon row;
    std::string rowBytes = WithUnknownFields(weapon.SerializeAsString(), 60);
    ASSERT_TRUE(row.ParseFromString(rowBytes));
    EXPECT_EQ(row.SerializeAsString(), rowBytes);
    auto loaded = tarnix::DesignData::Parse(bytes);
    EXPECT_EQ(loaded->root().SerializeAsString(), bytes);
}

TEST(WireForm, PlayerInfoKeepsUnknownFields) {
    tarnix::data::PlayerInfo info;
    info.set_hp(5);
    (*info.mutable_weaponsinuse())[0] = 1;
    std::string bytes = WithUnknownFields(info.SerializeAsString(), 30);
    tarnix::data::PlayerInfo parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_EQ(parsed.SerializeAsString(), bytes);
    // A message with nothing set takes no bytes at all.
    EXPECT_EQ(tarnix::data::PlayerInfo().ByteSizeLong(), 0u);
}

TEST(WireForm, FieldRowsDropUnknownFields) {
    FieldDataArray rows;
    FieldData* row = rows.add_f();
    row->set_id(3);
    row->set_playerpos1("1&0&2");
    std::string rowBytes = WithUnknownFields(row->SerializeAsString(), 40);
    FieldDataArray withUnknown;
    // Parsing into this row keeps its unknown fields, so the file bytes end up with extra fields
    // at both levels, in the row and around it. The result must equal the plain rows, with both
    // sets gone.
    ASSERT_TRUE(withUnknown.mutable_f()->Add()->ParseFromString(rowBytes));
    std::string fileBytes = WithUnknownFields(withUnknown.SerializeAsString(), 20);

    FieldDataArray parsed = tarnix::FieldDataFile::Parse(fileBytes);
    EXPECT_EQ(parsed.SerializeAsString(), rows.SerializeAsString());
    EXPECT_EQ(parsed.f(0).playerpos1(), "1&0&2");
    EXPECT_TRUE(tarnix::FieldDataFile::Parse("").f().empty());
    EXPECT_EQ(FieldDataArray().ByteSizeLong(), 0u);
    // Empty bytes are a valid file without rows, whereas bytes that don't parse throw.
    EXPECT_THROW(tarnix::FieldDataFile::Parse("\xff\xff\xff"), engine::Exception);
}

// Both rows have id 1 and only the second sets a shape id, so finding 9 under that key shows that
// the later row won.
TEST(WireForm, FieldRowsByIdLetALaterRowReplaceAnEarlierOne) {
    FieldDataArray rows;
    rows.add_f()->set_id(1);
    auto* second = rows.add_f();
    second->set_id(1);
    second->set_fieldshapeid(9);
    auto byId = tarnix::FieldDataFile::ById(rows);
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId.at(1).fieldshapeid(), 9);
}

// Message fields that are absent report so through has_, while an absent number simply reads as 0.
TEST(WireForm, AnEmptyFileIsAnEmptyRoot) {
    auto d = tarnix::DesignData::Parse("");
    const auto& r = d->root();
    EXPECT_FALSE(r.has_crosshairtrans());
    EXPECT_FALSE(r.has_humanverticalfreearea());
    EXPECT_FALSE(r.has_humanrotratio());
    EXPECT_EQ(r.scopefov(), 0.0f);
    EXPECT_TRUE(r.weapons().empty());
    EXPECT_TRUE(r.languagedatas().empty());
}

TEST(WireForm, MapEntriesWithoutKeyReadAsZeroAndLaterEntriesReplace) {
    // weapons entries: {value{id:1}}, {key:4 value{id:2}}, {key:4 value{id:3}}
    const std::string bytes(
        "\x72\x04\x12\x02\x08\x01"
        "\x72\x06\x08\x04\x12\x02\x08\x02"
        "\x72\x06\x08\x04\x12\x02\x08\x03",
        22);
    auto d = tarnix::DesignData::Parse(bytes);
    ASSERT_EQ(d->root().weapons().size(), 2u);
    EXPECT_EQ(d->root().weapons().at(0).id(), 1);
    EXPECT_EQ(d->root().weapons().at(4).id(), 3);
    EXPECT_EQ(d->Keys(tarnix::Table::weapons), (std::vector<int32_t>{0, 4}));
    ASSERT_EQ(d->order().duplicates().size(), 1u);
    // A repeated key is recorded as the pair of field number and key, here 14 and 4.
    EXPECT_EQ(d->order().duplicates()[0], std::make_pair(14, 4));
}

TEST(WireForm, DamagedBytesThrow) {
    // The entry announces 0x10 = 16 bytes, but only one follows.
    EXPECT_THROW(tarnix::DesignData::Parse(std::string("\x72\x10\x08", 3)), tarnix::InvalidDataError);
    // Each 0xff byte says that the number goes on, so the first tag never ends.
    EXPECT_THROW(tarnix::DesignData::Parse(std::string("\xff\xff\xff\xff\xff\xff", 6)),
                 tarnix::InvalidDataError);
}

}  // namespace
