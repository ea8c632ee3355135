// The wire rules of the record serializer, checked against hand-written bytes.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include "config/WireBytes.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProABManifest.h"
#include "config/records/ProArmCfg.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProCrosshairCfg.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProManifestFamily.h"
#include "config/records/ProMatch.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "config/records/ProSoundCfg.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"
#include "config/records/ProTouch.h"
#include "config/records/ProVec2.h"
#include "config/records/ProVec3.h"
#include "engine/Debug.h"

using namespace Zt::Protobuf;
using testwire::Enc;

namespace {

// The record goes in under the static type of its pointer, so a test that converts to a base
// pointer first checks what the serializer does with the object's real type.
template <class T>
Bytes write(const std::shared_ptr<T>& r) {
    return HostProtobuf::serializeProtoObject(r);
}
// Failures of the generic reader come out as engine::Exception; nothing is caught here, so
// EXPECT_THROW can wrap this helper directly.
template <class T>
std::shared_ptr<T> read(const Bytes& b) {
    return HostProtobuf::deserializeProtoObj<T>(b);
}

// A default-constructed record must give zero bytes, and reading zero bytes must give an object
// again, not null. Since nothing was on the wire, the op that comes back can only have been set
// while the object was built. The ASSERT leaves just this helper, so the caller goes on to the
// next type.
template <class T>
void expectZeroRecordRoundTrip(OP expectedOp) {
    auto bytes = write(std::make_shared<T>());
    EXPECT_TRUE(bytes.empty()) << typeid(T).name();
    auto back = read<T>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->op, expectedOp) << typeid(T).name();
}

}  // namespace

// Each type is paired with the op it carries when fresh. The pairs are not all alike in name: the
// crosshair record carries CrossFireCfg. For ProSoundCfg the op is nonzero, 14 on the wire for a
// bare base, and still no bytes appear, so a derived record does not write its op.
TEST(RecordSerializer, AllZeroRecordsWriteNothingAndReadBackWithConstructorValues) {
    expectZeroRecordRoundTrip<ProFieldDataCfg>(OP::FieldData);
    expectZeroRecordRoundTrip<ProRoundFactorGCfg>(OP::RoundFactorG);
    expectZeroRecordRoundTrip<ProFieldShapeDataCfg>(OP::FieldShapeData);
    expectZeroRecordRoundTrip<ProTargetDataCfg>(OP::TargetData);
    expectZeroRecordRoundTrip<ProTargetShapeCfg>(OP::TargetShape);
    expectZeroRecordRoundTrip<ProTargetEffectCfg>(OP::TargetEffect);
    expectZeroRecordRoundTrip<ProTargetGroupCfg>(OP::TargetGroup);
    expectZeroRecordRoundTrip<ProTargetScore>(OP::TargetScore);
    expectZeroRecordRoundTrip<ProChallengeData>(OP::ChallengeData);
    expectZeroRecordRoundTrip<ProBowCfg>(OP::BowCfg);
    expectZeroRecordRoundTrip<ProCrosshairCfg>(OP::CrossFireCfg);
    expectZeroRecordRoundTrip<ProArrowCfg>(OP::ArrowCfg);
    expectZeroRecordRoundTrip<ProItemEffect>(OP::ItemEffect);
    expectZeroRecordRoundTrip<ProSoundCfg>(OP::SoundData);
    // A family whose F was not set also writes nothing, and it carries FieldData as its op rather
    // than BowCfg.
    expectZeroRecordRoundTrip<ProBowFamilly>(OP::FieldData);
}

TEST(RecordSerializer, EmptyStringIsWrittenNullStringIsNot) {
    auto field = std::make_shared<ProFieldDataCfg>();
    field->DefaultPlayerPos = "";
    // Presence decides, not length: the expected bytes are 22 00, the tag 4 << 3 | 2 = 34 and a
    // zero length. Dropping empty strings would turn them into unset ones on the next read.
    EXPECT_EQ(write(field), testwire::bytes(Enc().str(4, "")));
    auto back = read<ProFieldDataCfg>(write(field));
    ASSERT_TRUE(back->DefaultPlayerPos.has_value());
    EXPECT_EQ(*back->DefaultPlayerPos, "");
    EXPECT_FALSE(back->Mark.has_value());
}

// The format has no mark for a null element, so positions are not kept: b goes in at index 2 and
// comes back at index 1. Code that relies on an index into F must not expect it to survive a round
// trip.
TEST(RecordSerializer, NullElementsAreSkippedAndReadBackShorter) {
    auto fam = std::make_shared<ProSoundFamily>();
    fam->F.emplace();
    auto a = std::make_shared<ProSoundCfg>();
    a->ID = 1;
    auto b = std::make_shared<ProSoundCfg>();
    b->ID = 2;
    fam->F->assign({a, nullptr, b, nullptr});
    auto bytes = write(fam);
    // Eight bytes in all, 0a 02 08 01 0a 02 08 02: one tag and length for each element that is not
    // null, with no element count in front.
    EXPECT_EQ(bytes, testwire::bytes(Enc().sub(1, Enc().varint(1, 1)).sub(1, Enc().varint(1, 2))));
    auto back = read<ProSoundFamily>(bytes);
    ASSERT_EQ(back->F->size(), 2u);
    EXPECT_EQ((*back->F)[0]->ID, 1);
    EXPECT_EQ((*back->F)[1]->ID, 2);
}

TEST(RecordSerializer, SeparateRunsOfARepeatedFieldAccumulateInStreamOrder) {
    // Family runs split by an unknown field, and the move vectors of a touch split by the other vector.
    auto fam = read<ProTarGroupFamily>(testwire::bytes(
        Enc().sub(1, Enc().varint(1, 1)).sub(1, Enc().varint(1, 2)).varint(9, 5).sub(1, Enc().varint(1, 3))));
    // The reader has to append to the list it already began. Starting a new one after field 9
    // would leave only the element with ID 3.
    ASSERT_EQ(fam->F->size(), 3u);
    EXPECT_EQ((*fam->F)[2]->ID, 3);

    // ProTouchMove is handled as a value, not through a shared pointer, so it is read by its
    // type_info and comes back inside a std::any that must be cast to exactly this type.
    auto move = std::any_cast<ProTouchMove>(
        HostProtobuf::deserializeBoxed(typeid(ProTouchMove), testwire::bytes(Enc()
                                                                                 .sub(2, Enc().f32(1, 1))
                                                                                 .sub(3, Enc().f32(1, 9))
                                                                                 .sub(2, Enc().f32(1, 2))
                                                                                 .sub(2, Enc().f32(1, 3)))));
    ASSERT_TRUE(move.v1 && move.v2);
    // Field 2 arrives as 1, then 2 and 3 after the lone field 3 carrying 9. Both lists stay open
    // while the stream switches between them, so v1 ends as 1, 2, 3 and v2 holds one entry.
    ASSERT_EQ(move.v1->size(), 3u);
    EXPECT_EQ((*move.v1)[1].x, 2);
    EXPECT_EQ((*move.v1)[2].x, 3);
    EXPECT_EQ(move.v2->size(), 1u);
}

TEST(RecordSerializer, UnknownFieldsOfEveryWireTypeAreSkipped) {
    // Field 7 of a target is not used: as varint, string or fixed; plus a fixed64 and a group.
    auto t = read<ProTargetDataCfg>(testwire::bytes(Enc()
                                                        .varint(1, 5)
                                                        .varint(7, 99)
                                                        .str(7, "gone")
                                                        .f32(7, 1.0f)
                                                        .tag(30, 1)
                                                        .raw({1, 2, 3, 4, 5, 6, 7, 8})
                                                        .tag(31, 3)
                                                        .varint(1, 4)
                                                        .tag(31, 4)
                                                        .f32(17, 2.5f)
                                                        .varint(19, 12)));
    // The skipped group contains a field 1 with value 4. ID staying 5 shows that the group is
    // passed over as a whole and its inner fields are not taken for fields of the target.
    EXPECT_EQ(t->ID, 5);
    // Scale and ReID come after all the unknown fields, so they read correctly only if each skip
    // consumed exactly its own bytes.
    EXPECT_EQ(t->Scale, 2.5f);
    EXPECT_EQ(t->ReID, 12);
}

// The wire holds field numbers and values but no type name, so nothing stops a family from being
// read as another. Renumbering a field in one record therefore changes which member it lands in
// here.
TEST(RecordSerializer, AFamilyReadsAsAnotherTypeByFieldNumbersAlone) {
    auto groups = std::make_shared<ProTarGroupFamily>();
    auto g = std::make_shared<ProTargetGroupCfg>();
    g->ID = 7;
    g->GroupID = 3;
    g->TargetID = 42;
    groups->F.emplace({g});
    auto scores = read<ProTargetScoreFamily>(write(groups));
    ASSERT_EQ(scores->F->size(), 1u);
    const auto& s = *(*scores->F)[0];
    EXPECT_EQ(s.ID, 7);
    EXPECT_EQ(s.GroupID, 3);
    // TargetID and Score share a field number, so 42 moves from one to the other.
    EXPECT_EQ(s.Score, 42);
    // The op belongs to the type that was asked for, not the one that was written.
    EXPECT_EQ(s.op, OP::TargetScore);
}

TEST(RecordSerializer, JunkMatchBytesGiveNullAndALogLineButRaiseThroughTheGenericReader) {
    // 0x12 is field 2 with wire type 2, and the length 5 that follows has only two bytes behind
    // it.
    const Bytes junk = {0x12, 0x05, 0x08, 0xff};  // a sub-message longer than the data
    engine::LogCapture log;
    EXPECT_EQ(HostProtobuf::deserialize(&junk), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(HostProtobuf::deserialize(nullptr), nullptr);
    // The same bytes through the two entry points: deserialize turns the failure into null plus
    // one error line, while deserializeProtoObj lets the exception through, so its callers must be
    // ready to catch.
    EXPECT_THROW(HostProtobuf::deserializeProtoObj<ProMatch>(junk), engine::Exception);

    // Four ways to break the framing: a tag of 0, which has no valid field number; 0x0f, field 1
    // with the undefined wire type 7; a length of 3 with one byte left; and a varint tag with no
    // value after it.
    for (const Bytes& bad : {Bytes{0x00}, Bytes{0x0f, 0x01}, Bytes{0x0a, 0x03, 'a'}, Bytes{0x08}}) {
        EXPECT_THROW(HostProtobuf::deserializeProtoObj<ProBowFamilly>(bad), engine::Exception);
    }
}

// An unknown field may have any valid wire type and is skipped, but a field the record knows must
// have the expected one. The third case nests a value of 70000 where a short is read; cut to 16
// bits it would quietly become 4464, so the range is checked instead.
TEST(RecordSerializer, KnownFieldWithAnotherWireTypeOrAnOversizedShortIsARejectedRead) {
    EXPECT_THROW(read<ProBowCfg>(testwire::bytes(Enc().str(1, "x"))), engine::Exception);
    EXPECT_THROW(read<ProBowCfg>(testwire::bytes(Enc().varint(6, 1))), engine::Exception);
    EXPECT_THROW(read<ProMatch>(testwire::bytes(Enc().sub(2, Enc().sub(11, Enc().varint(2, 70000))))),
                 engine::Exception);
}

// Enum values are checked against their set when writing and when reading, so a value cast from a
// plain integer cannot slip into a stored table. Count is a member like the others for this check
// and is written as 2.
TEST(RecordSerializer, EnumValuesOutsideTheirSetFailBothWays) {
    auto ch = std::make_shared<ProChallengeData>();
    ch->ConstraintType = static_cast<Enum_ConstraintType>(3);
    EXPECT_THROW(write(ch), engine::Exception);
    ch->ConstraintType = Enum_ConstraintType::Count;
    EXPECT_EQ(write(ch), testwire::bytes(Enc().varint(11, 2)));

    auto item = std::make_shared<ProItemEffect>();
    EXPECT_TRUE(write(item).empty());  // EffectType none is not written
    EXPECT_EQ(read<ProItemEffect>(Bytes{})->EffectType, Enum_EffectType::none);
    // An explicit 0 in field 6 is refused although an empty message reads fine: the check applies
    // to values present on the wire, not to members left as built.
    EXPECT_THROW(read<ProItemEffect>(testwire::bytes(Enc().varint(6, 0))), engine::Exception);
    EXPECT_THROW(read<ProItemEffect>(testwire::bytes(Enc().varint(2, 10))), engine::Exception);

    // A bare enum at the root is field 1, also when 0.
    EXPECT_EQ(HostProtobuf::serializeBoxed(typeid(Enum_EffectType), Enum_EffectType::none),
              testwire::bytes(Enc().varint(1, 0)));
    // This enum has no member for 0, unlike the effect type above, so the same number passes for
    // one and throws for the other.
    EXPECT_THROW(
        HostProtobuf::serializeBoxed(typeid(Enum_EffectDuration), static_cast<Enum_EffectDuration>(0)),
        engine::Exception);
    // A bare configuration base writes its op, 0 omitted; out of range fails.
    auto base = std::make_shared<ProConfig>();
    base->op = OP::SoundData;
    // Here the op does reach the wire, because the object is the base itself. 14 is accepted and
    // 15 is already out of range.
    EXPECT_EQ(write(base), testwire::bytes(Enc().varint(1, 14)));
    base->op = static_cast<OP>(15);
    EXPECT_THROW(write(base), engine::Exception);
}

namespace {
// Adds no members, so a refusal can only come from the object's runtime type and not from data
// that could not be written.
class SpecialBow : public ProBowCfg {};
}  // namespace

// Both as a family element and at the root the pointer is typed ProBowCfg, yet the write throws:
// the real type is compared, so a subclass is not cut down to its base fields.
TEST(RecordSerializer, SubclassesAndTypesOutsideTheModelAreRefused) {
    auto fam = std::make_shared<ProBowFamilly>();
    fam->F.emplace({std::shared_ptr<ProBowCfg>(std::make_shared<SpecialBow>())});
    EXPECT_THROW(write(fam), engine::Exception);
    EXPECT_THROW(write(std::shared_ptr<ProBowCfg>(std::make_shared<SpecialBow>())), engine::Exception);
    EXPECT_THROW(write(std::make_shared<ProArmCfg>()), engine::Exception);
    // Even zero bytes throw, so the type is refused for not being in the model, whatever the data
    // holds.
    EXPECT_THROW(read<ProArmCfgFamilly>(Bytes{}), engine::Exception);
    // The key is the number that the model's Serialize and Deserialize take to choose a type; -1
    // means the type has no entry.
    EXPECT_EQ(HostProtobuf::mSerialize().GetKeyImpl(typeid(ProVec3)), -1);
    EXPECT_EQ(HostProtobuf::mSerialize().GetKeyImpl(typeid(ProTouch)), 33);
    EXPECT_EQ(HostProtobuf::mSerialize().GetKeyImpl(typeid(ProABManifest)), 39);
}

TEST(FamilyContainers, ContainerOperations) {
    ProBowFamilly fam;
    // Adding needs newContainer first, but a null element returns before F is looked at.
    EXPECT_THROW(fam.addElement(std::make_shared<ProBowCfg>()), engine::Exception);
    fam.addElement(nullptr);  // ignored, no F needed
    fam.newContainer(2);
    fam.addElement(std::make_shared<ProArrowCfg>());  // wrong type: ignored
    fam.addElement(std::make_shared<ProBowCfg>());
    // newContainer(2) makes two empty slots at once, so size() tells the capacity, not how many
    // were added. The ignored arrow used no slot: the bow that followed it sits at index 0.
    ASSERT_EQ(fam.F->size(), 2u);
    EXPECT_TRUE((*fam.F)[0]);
    EXPECT_FALSE((*fam.F)[1]);
    fam.addElement(std::make_shared<ProBowCfg>());
    // Both slots are taken; the container does not grow and the third bow throws.
    EXPECT_THROW(fam.addElement(std::make_shared<ProBowCfg>()), engine::Exception);
    EXPECT_EQ(fam.Key(), 0);
    EXPECT_EQ(fam.getElement()->size(), 2u);

    auto empty = std::make_shared<ProSoundFamily>();
    empty->newContainer(0);
    EXPECT_TRUE(write(empty).empty());
    // An empty list and a missing one give the same bytes, so the list made with size 0 comes back
    // as no F at all.
    EXPECT_FALSE(read<ProSoundFamily>(Bytes{})->F.has_value());

    ProItemEffect item;
    item.ID = "77";
    // The string ID does not feed Key(), which stays 0.
    EXPECT_EQ(item.Key(), 0);
    EXPECT_EQ(ProArmCfg().op, OP::FieldData);
}

TEST(RecordSerializer, TheModelMergesIntoAGivenObjectAndIgnoresKeysOutsideItsTable) {
    namespace io = google::protobuf::io;
    const HostSerialize& model = HostProtobuf::mSerialize();
    auto bow = std::make_shared<ProBowCfg>();
    bow->ID = 4;
    bow->SkinName = "keep";
    Bytes patch = testwire::bytes(Enc().str(2, "Bow_New").f32(6, 1.0f));
    io::CodedInputStream in(patch.data(), static_cast<int>(patch.size()));
    // The std::any holds a shared_ptr<ProtoObject>, and any_cast needs that exact type, so the bow
    // is converted to its base pointer on the way in and cast the same way on the way out.
    std::any out = model.Deserialize(model.GetKeyImpl(typeid(ProBowCfg)),
                                     std::any(std::shared_ptr<ProtoObject>(bow)), in);
    // The result is the very object passed in. Members absent from the patch, such as ID and
    // SkinName, keep their values, so reusing a filled object does not reset it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ProtoObject>>(out).get(), bow.get());
    EXPECT_EQ(bow->ID, 4);
    EXPECT_EQ(*bow->SkinName, "keep");
    EXPECT_EQ(*bow->ResourceName, "Bow_New");
    EXPECT_EQ(bow->MoveMinX, 1.0f);

    // A value structure keeps the members the message does not carry.
    ProVec2 v{3, 4};
    Bytes onlyY = testwire::bytes(Enc().f32(2, 9));
    io::CodedInputStream vin(onlyY.data(), static_cast<int>(onlyY.size()));
    // v is copied into the std::any, so unlike the bow above the merged value exists only in the
    // returned one.
    auto merged = std::any_cast<ProVec2>(model.Deserialize(49, v, vin));
    EXPECT_EQ(merged.x, 3);
    EXPECT_EQ(merged.y, 9);

    std::string buf;
    {
        // The inner scope matters: the coded stream hands its unused buffer back to the string in
        // its destructor, so buf has its true length only after the block.
        io::StringOutputStream s(&buf);
        io::CodedOutputStream o(&s);
        model.Serialize(53, std::any(std::shared_ptr<ProtoObject>(bow)), o);
        model.Serialize(-1, std::any(), o);
    }
    EXPECT_TRUE(buf.empty());
    io::CodedInputStream none(patch.data(), static_cast<int>(patch.size()));
    // An unknown key neither throws nor reads; the caller has to check for an empty std::any.
    EXPECT_FALSE(model.Deserialize(53, {}, none).has_value());
}
