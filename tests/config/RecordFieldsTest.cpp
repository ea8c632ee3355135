// Field numbers and wire types of every record family, against hand-written bytes, and the match envelope.
#include <gtest/gtest.h>

#include "config/WireBytes.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProABManifest.h"
#include "config/records/ProAB_Item.h"
#include "config/records/ProArmCfg.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProBtnRec.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProCrosshairCfg.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProManifestFamily.h"
#include "config/records/ProMatch.h"
#include "config/records/ProMatchBegin.h"
#include "config/records/ProMatch_HalfPrecision.h"
#include "config/records/ProRecord.h"
#include "config/records/ProRoundBegin.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "config/records/ProSoundCfg.h"
#include "config/records/ProTMove.h"
#include "config/records/ProTMove_Half.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"
#include "config/records/ProTouch.h"
#include "config/records/ProVec2.h"

using namespace Zt::Protobuf;
using testwire::Enc;

namespace {
// Writes the record, compares with the fixture, reads the fixture back and writes it again.
template <class T>
std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& rec, const Enc& expected) {
    // The writer is checked against the expected bytes first. The reader then starts from those
    // same bytes and not from the writer's output, so an error made alike in both directions
    // cannot cancel itself out.
    Bytes bytes = HostProtobuf::serializeProtoObject(rec);
    EXPECT_EQ(bytes, expected.out) << typeid(T).name();
    auto back = HostProtobuf::deserializeProtoObj<T>(expected.out);
    // A field that the reader dropped or put into the wrong member would be missing or misplaced
    // in this second output.
    EXPECT_EQ(HostProtobuf::serializeProtoObject(back), expected.out) << typeid(T).name();
    return back;
}
}  // namespace

TEST(RecordFields, WeaponRecords) {
    // The bounds are given distinct values, so two swapped field numbers would change the bytes.
    auto bow = std::make_shared<ProBowCfg>();
    bow->ID = 1001;
    bow->ResourceName = "Bow_01";
    bow->SkinName = "skin";
    bow->CrosshairDummyName = "cross";
    bow->ArrowNodeName = "arrow";
    bow->MoveMinX = -1.5f;
    bow->MoveMaxX = 1.5f;
    bow->MoveMinY = -2;
    bow->MoveMaxY = 2;
    bow->FpsMinX = -3;
    bow->FpsMaxX = 3;
    bow->FpsMinY = -4;
    bow->FpsMaxY = 4;
    // A key is the field number times 8 plus the wire type. Field 1 with 1001 becomes 08 E9 07,
    // and field 6 with -1.5 becomes 35 followed by the four bytes 00 00 C0 BF, lowest byte first.
    auto b = roundTrip(bow, Enc()
                                .varint(1, 1001)
                                .str(2, "Bow_01")
                                .str(3, "skin")
                                .str(4, "cross")
                                .str(5, "arrow")
                                .f32(6, -1.5f)
                                .f32(7, 1.5f)
                                .f32(8, -2)
                                .f32(9, 2)
                                .f32(10, -3)
                                .f32(11, 3)
                                .f32(12, -4)
                                .f32(13, 4));
    EXPECT_EQ(b->FpsMaxY, 4);
    // op is not among the bytes, so a record that has been read gets it from its own type.
    EXPECT_EQ(b->op, OP::BowCfg);
    EXPECT_EQ(b->Key(), 1001);

    // Bounds of 0 store nothing.
    auto plain = std::make_shared<ProBowCfg>();
    // The unset names are left out as well, so the whole record is five bytes: 08 02 12 01 42.
    plain->ID = 2;
    plain->ResourceName = "B";
    roundTrip(plain, Enc().varint(1, 2).str(2, "B"));

    auto arrow = std::make_shared<ProArrowCfg>();
    arrow->ID = 11;
    arrow->ResourceName = "A";
    arrow->SkinName = "S";
    arrow->HeadNodeName = "H";
    arrow->HeadTailName = "T";
    arrow->CenterNodeName = "C";
    auto a =
        roundTrip(arrow, Enc().varint(1, 11).str(2, "A").str(3, "S").str(4, "H").str(5, "T").str(6, "C"));
    EXPECT_EQ(a->op, OP::ArrowCfg);

    auto cross = std::make_shared<ProCrosshairCfg>();
    cross->ID = 3;
    cross->ResourceName = "X";
    cross->SkinName = "Y";
    cross->AimNodeName = "Z";
    roundTrip(cross, Enc().varint(1, 3).str(2, "X").str(3, "Y").str(4, "Z"));
}

TEST(RecordFields, FieldAndRoundRecords) {
    auto f = std::make_shared<ProFieldDataCfg>();
    f->ID = 1;
    f->RoundFactorGroupID = 2;
    f->FieldShapeID = 3;
    f->DefaultPlayerPos = "0,1.6,0";
    f->Mark = "m";
    roundTrip(f, Enc().varint(1, 1).varint(2, 2).varint(3, 3).str(4, "0,1.6,0").str(5, "m"));

    auto s = std::make_shared<ProFieldShapeDataCfg>();
    s->ID = 4;
    s->ResourceName = "R";
    s->EnvSoundName = "E";
    s->EnvParticleName = "P";
    s->AttendAnim = "A";
    s->LoadMethod = 1;
    roundTrip(s, Enc().varint(1, 4).str(2, "R").str(3, "E").str(4, "P").str(5, "A").varint(6, 1));

    auto r = std::make_shared<ProRoundFactorGCfg>();
    r->ID = 5;
    r->GroupID = 6;
    r->Round = 7;
    r->WindRate = 50;
    // A negative number is extended to 64 bits before it is written, so -1 takes nine bytes FF and
    // a final 01.
    r->MinWindPower = -1;
    r->MaxWindPower = 9;
    // Unlike the other group numbers, this one is text and can name several groups, so it is
    // written as a string.
    r->TargetGroupID = "1|2";
    auto back = roundTrip(
        r,
        Enc().varint(1, 5).varint(2, 6).varint(3, 7).varint(4, 50).varint(5, -1).varint(6, 9).str(7, "1|2"));
    EXPECT_EQ(back->MinWindPower, -1);
}

TEST(RecordFields, TargetRecords) {
    auto t = std::make_shared<ProTargetDataCfg>();
    t->ID = 1;
    t->ResourceName = "Plate";
    t->Life = 2;
    t->PosX = 1;
    t->PosY = 2;
    t->PosZ = 3;
    t->CtrlAniFileName = "move";
    t->Attrib = 4;
    t->CtrlAniStartDelay = 0.5f;
    t->Child = "c";
    t->cNode = "n";
    t->Material = 5;
    t->Hit = "hit";
    t->Death = "die";
    t->CtrlAniSpeed = 1.25f;
    t->Scale = 2;
    t->DieRule = 6;
    t->ReID = 7;
    // The numbers go from 6 straight to 8. From field 16 on the key needs two bytes: 16 * 8 + 5 is
    // 133, written as 85 01.
    roundTrip(t, Enc()
                     .varint(1, 1)
                     .str(2, "Plate")
                     .varint(3, 2)
                     .f32(4, 1)
                     .f32(5, 2)
                     .f32(6, 3)
                     .str(8, "move")
                     .varint(9, 4)
                     .f32(10, 0.5f)
                     .str(11, "c")
                     .str(12, "n")
                     .varint(13, 5)
                     .str(14, "hit")
                     .str(15, "die")
                     .f32(16, 1.25f)
                     .f32(17, 2)
                     .varint(18, 6)
                     .varint(19, 7));

    auto sh = std::make_shared<ProTargetShapeCfg>();
    sh->ID = 1;
    sh->ResourceName = "a";
    sh->ScoreCenterNodeName = "b";
    sh->EventNodeName = "c";
    sh->ArrowRootNodeName = "d";
    sh->Width = 1;
    sh->Height = 2;
    sh->AssetName = "e";
    sh->HitDeathNode = "f";
    sh->LoadMethod = 3;
    roundTrip(sh, Enc()
                      .varint(1, 1)
                      .str(2, "a")
                      .str(3, "b")
                      .str(4, "c")
                      .str(5, "d")
                      .f32(6, 1)
                      .f32(7, 2)
                      .str(8, "e")
                      .str(9, "f")
                      .varint(10, 3));

    auto ef = std::make_shared<ProTargetEffectCfg>();
    ef->ID = 9;
    // Each text is one less than its field number, so any two swapped fields would show.
    ef->ActivateEffName = "1";
    ef->ActivateSoundName = "2";
    ef->DeathEffName = "3";
    ef->DeathSoundName = "4";
    ef->HitEffRing = "5";
    ef->HitEffName = "6";
    ef->HitBaseSoundName = "7";
    ef->HitSoundName = "8";
    roundTrip(ef, Enc()
                      .varint(1, 9)
                      .str(2, "1")
                      .str(3, "2")
                      .str(4, "3")
                      .str(5, "4")
                      .str(6, "5")
                      .str(7, "6")
                      .str(8, "7")
                      .str(9, "8"));

    auto g = std::make_shared<ProTargetGroupCfg>();
    g->ID = 1;
    g->GroupID = 2;
    g->TargetID = 3;
    roundTrip(g, Enc().varint(1, 1).varint(2, 2).varint(3, 3));
    auto sc = std::make_shared<ProTargetScore>();
    sc->ID = 4;
    sc->GroupID = 5;
    sc->Score = 10;
    // This record has the same three field numbers and wire types as the one before it. The bytes
    // do not tell the two apart; the reader has to be given the right type.
    roundTrip(sc, Enc().varint(1, 4).varint(2, 5).varint(3, 10));
}

TEST(RecordFields, SoundItemAndChallengeRecords) {
    auto s = std::make_shared<ProSoundCfg>();
    s->ID = 67;
    s->name = "Sound/click";
    // 0.8 has no exact float form, so the record and the expected bytes must both start from the
    // same float constant.
    s->vol = 0.8f;
    roundTrip(s, Enc().varint(1, 67).str(2, "Sound/click").f32(3, 0.8f));

    auto i = std::make_shared<ProItemEffect>();
    // The ID is text here, so field 1 is a string and not a number as in the other tables.
    i->ID = "item1";
    // Enums are written as their numbers. Zoom and Turn are both 2, in fields 2 and 6.
    i->EffectType = Enum_EffectType::Zoom;
    i->EffectDisplayDesc = "d";
    i->Value = 3;
    i->Gauge = 4;
    i->EffectDuration = Enum_EffectDuration::Turn;
    roundTrip(i, Enc().str(1, "item1").varint(2, 2).str(3, "d").varint(4, 3).varint(5, 4).varint(6, 2));

    auto c = std::make_shared<ProChallengeData>();
    // The values repeat the field numbers, so a misplaced one is easy to spot. ConstraintType is
    // the exception: field 11 holds 1 for Time.
    c->ID = 1;
    c->FieldID = 2;
    c->ObjectID = "3";
    c->Title_Base_Desc = "4";
    c->Title_Sub_Desc = "5";
    c->Title_Pre_Image = "6";
    c->Mission_Desc = "7";
    c->StageImageAssetID = "8";
    c->ClearDesc = "9";
    c->DecStaminaCnt = 10;
    c->ConstraintType = Enum_ConstraintType::Time;
    c->ConstraintValue = 12;
    c->Condition = "13";
    c->Reward_ID_1 = 14;
    roundTrip(c, Enc()
                     .varint(1, 1)
                     .varint(2, 2)
                     .str(3, "3")
                     .str(4, "4")
                     .str(5, "5")
                     .str(6, "6")
                     .str(7, "7")
                     .str(8, "8")
                     .str(9, "9")
                     .varint(10, 10)
                     .varint(11, 1)
                     .varint(12, 12)
                     .str(13, "13")
                     .varint(14, 14));

    auto fam = std::make_shared<ProChallengeDataFamilly>();
    fam->F.emplace({c});
    Enc inner;
    // The record's bytes were compared with hand-written ones just above, so they can be reused
    // here; what is new is the wrapping of the record as field 1.
    inner.out = HostProtobuf::serializeProtoObject(c);
    roundTrip(fam, Enc().sub(1, inner));
}

TEST(RecordFields, ManifestRecords) {
    auto fam = std::make_shared<ProManifestFamily>();
    EXPECT_TRUE(HostProtobuf::serializeProtoObject(fam).empty());
    auto item = std::make_shared<ProAB_Item>();
    item->name = "ui.ab";
    fam->newContainer(1);
    fam->addElement(item);
    roundTrip(fam, Enc().sub(1, Enc().str(1, "ui.ab")));
    auto bare = std::make_shared<ProABManifest>();
    EXPECT_TRUE(HostProtobuf::serializeProtoObject(bare).empty());
    // The default Op is left out, which is why the bare manifest gives no bytes. The writer
    // refuses the value 1 and throws.
    bare->Op = static_cast<ABOperator>(1);
    EXPECT_THROW(HostProtobuf::serializeProtoObject(bare), engine::Exception);
}

TEST(MatchRecords, EnvelopeFormsOfEachRecord) {
    auto match = std::make_shared<ProMatch>();
    auto begin = std::make_shared<ProMatchBegin>();
    begin->aid = 1;
    begin->bid = 2;
    begin->cid = 3;
    begin->arid = 4;
    begin->fid = 5;
    auto round = std::make_shared<ProRoundBegin>();
    round->r = 2;
    auto touch = std::make_shared<ProTouch>();
    auto move = std::make_shared<ProTMove>();
    move->t = 1.5f;
    move->m.emplace({ProVec2{1, 2}});
    auto btn = std::make_shared<ProBtnRec>();
    btn->t = 2;
    btn->b = ProBtnEnum::BTN_PAUSE;
    // The element type is spelled out because the three pointers have different types and a bare
    // list could not be deduced.
    match->rec.emplace(std::vector<std::shared_ptr<ProRecord>>{begin, round, touch});
    match->trec.emplace({move});
    match->brec.emplace({btn});
    match->fr = 30;

    Enc vec2;
    vec2.f32(1, 1).f32(2, 2);
    // In lists 2 and 3 a record is written as a nested message whose number tells its type: 10 for
    // begin, 11 for round, 12 for touch and 13 for move. The base field Op follows it as field 1,
    // with 2 for begin and 3 for round, and is absent for touch and move. Nested values are
    // written even when empty, as in the round and the touch. A button in list 4 has no such
    // wrapper.
    Enc expected;
    expected
        .sub(2, Enc()
                    .sub(10, Enc().varint(2, 1).varint(3, 2).varint(4, 3).varint(5, 4).varint(6, 5))
                    .varint(1, 2))
        .sub(2, Enc().sub(11, Enc().varint(2, 2).sub(3, Enc())).varint(1, 3))
        .sub(2, Enc().sub(12, Enc().sub(1, Enc().sub(2, Enc())).sub(2, Enc().sub(2, Enc())).sub(3, Enc())))
        .sub(3, Enc().sub(13, Enc().f32(2, 1.5f).sub(3, vec2)))
        .sub(4, Enc().f32(2, 2).varint(3, 2))
        .varint(5, 30);
    EXPECT_EQ(HostProtobuf::serialize(match), expected.out);

    auto back = HostProtobuf::deserialize(&expected.out);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rec->size(), 3u);
    // The list holds base pointers, so this cast succeeds only if the reader built the derived
    // type from the nested field's number.
    auto b = std::dynamic_pointer_cast<ProMatchBegin>((*back->rec)[0]);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fid, 5);
    EXPECT_EQ(b->Op, Operator::OP_Match);
    auto r = std::dynamic_pointer_cast<ProRoundBegin>((*back->rec)[1]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Op, Operator::OP_Round);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProTouch>((*back->rec)[2]));
    EXPECT_EQ((*back->trec)[0]->m->at(0).y, 2);
    EXPECT_EQ((*back->brec)[0]->b, ProBtnEnum::BTN_PAUSE);
    EXPECT_EQ(back->fr, 30);
}

TEST(MatchRecords, EnvelopeEdgeCases) {
    // Negative round numbers are ten-byte varints.
    auto round = std::make_shared<ProRoundBegin>();
    round->r = -2;
    round->s = -300;
    Enc expected;
    expected.sub(11, Enc().varint(2, -2).sub(3, Enc()).varint(4, -300)).varint(1, 3);
    Bytes bytes = HostProtobuf::serializeProtoObject(round);
    EXPECT_EQ(bytes, expected.out);
    // Reading as the base type is deliberate: field 11 alone has to lead to a ProRoundBegin.
    auto back = std::dynamic_pointer_cast<ProRoundBegin>(HostProtobuf::deserializeProtoObj<ProRecord>(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->r, -2);
    EXPECT_EQ(back->s, -300);

    // A button record has no place in the envelope.
    auto match = std::make_shared<ProMatch>();
    // The list takes any ProRecord, so the mistake shows up only when the match is written.
    match->rec.emplace(std::vector<std::shared_ptr<ProRecord>>{std::make_shared<ProBtnRec>()});
    EXPECT_THROW(HostProtobuf::serialize(match), engine::Exception);

    // trec accepts only moves.
    Enc notAMove;
    // Field 11 marks a round, which is valid in rec but not in trec.
    notAMove.sub(3, Enc().sub(11, Enc()));
    EXPECT_THROW(HostProtobuf::deserializeProtoObj<ProMatch>(notAMove.out), engine::Exception);

    // A plain record reads as a plain record; base fields read before the sub-type move over to it.
    auto plain = HostProtobuf::deserializeProtoObj<ProRecord>(Enc().varint(1, 1).out);
    // typeid on the dereferenced pointer gives the object's real type, so a derived record would
    // fail here.
    EXPECT_EQ(typeid(*plain), typeid(ProRecord));
    EXPECT_EQ(plain->Op, Operator::OP_BTN);
    auto carried =
        HostProtobuf::deserializeProtoObj<ProRecord>(Enc().varint(1, 1).sub(10, Enc().varint(6, 8)).out);
    ASSERT_TRUE(std::dynamic_pointer_cast<ProMatchBegin>(carried));
    // Op 1 arrives before field 10 reveals the type. The reader has to carry it over to the new
    // ProMatchBegin, or the 2 that such a record normally writes would take its place.
    EXPECT_EQ(carried->Op, Operator::OP_BTN);
    // The reader knows no Operator with the number 4 and throws instead of storing it.
    EXPECT_THROW(HostProtobuf::deserializeProtoObj<ProRecord>(Enc().varint(1, 4).out), engine::Exception);

    // Half-precision moves are written directly.
    auto half = std::make_shared<ProMatch_HalfPrecision>();
    auto hm = std::make_shared<ProTMove_Half>();
    hm->t = 7;
    hm->m.emplace({ProVec2_Half{0, 3}});
    half->trec.emplace({hm});
    Enc h;
    // Half-precision values travel as plain varints. The vector's first member is 0 and is left
    // out, so only field 2 with 3 remains, and the move has no wrapper numbered 13.
    h.sub(3, Enc().varint(2, 7).sub(3, Enc().varint(2, 3)));
    EXPECT_EQ(HostProtobuf::serializeProtoObject(half), h.out);
    auto hb = HostProtobuf::deserializeProtoObj<ProMatch_HalfPrecision>(h.out);
    EXPECT_EQ((*hb->trec)[0]->m->at(0).y, 3);

    // A touch with the "began on UI" flag.
    ProTouchBegin tb;
    tb.ti = true;
    // The value is handed over together with its type. The nested field 2 is written although
    // nothing in it was set, followed by the flag as 1.
    EXPECT_EQ(HostProtobuf::serializeBoxed(typeid(ProTouchBegin), tb), Enc().sub(2, Enc()).varint(3, 1).out);
}
