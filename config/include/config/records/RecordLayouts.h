// The field table of every record and value type the serializer knows: field numbers in ascending order.
#pragma once

#include "config/records/ProABManifest.h"
#include "config/records/ProAB_Item.h"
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
#include "config/records/WireFormat.h"

namespace Zt::Protobuf::wire {

// Each entry pairs a field number with a pointer to a member. writeBody walks the tuple from left
// to right, so the order here is the order of the output, while readBody goes by the number and
// takes fields in any order. The numbers are the stored format: a number given to another member
// makes existing data fail in expectWire, or land in the wrong member if both have the same wire
// type.
#define ZT_LAYOUT(T, ...)                                            \
    template <>                                                      \
    struct Layout<T> {                                               \
        static constexpr auto fields = std::make_tuple(__VA_ARGS__); \
    }
// A family has one field, its F under number 1. ProSoundFamily and its like declare nothing
// themselves, so &T::F is a pointer to a member of the base, and obj.*ptr still accepts the
// derived family.
#define ZT_FAMILY_LAYOUT(T) ZT_LAYOUT(T, member(1, &T::F))

// writeBody uses the table of its own T and no base table, so the table of a record such as
// ProSoundCfg does not write op. It gives number 1 to ID instead, so the two tables can't share
// one message body.
ZT_LAYOUT(ProConfig, member(1, &ProConfig::op));

// Weapons.
ZT_LAYOUT(ProBowCfg, member(1, &ProBowCfg::ID), member(2, &ProBowCfg::ResourceName),
          member(3, &ProBowCfg::SkinName), member(4, &ProBowCfg::CrosshairDummyName),
          member(5, &ProBowCfg::ArrowNodeName), member(6, &ProBowCfg::MoveMinX),
          member(7, &ProBowCfg::MoveMaxX), member(8, &ProBowCfg::MoveMinY), member(9, &ProBowCfg::MoveMaxY),
          member(10, &ProBowCfg::FpsMinX), member(11, &ProBowCfg::FpsMaxX), member(12, &ProBowCfg::FpsMinY),
          member(13, &ProBowCfg::FpsMaxY));
ZT_LAYOUT(ProArrowCfg, member(1, &ProArrowCfg::ID), member(2, &ProArrowCfg::ResourceName),
          member(3, &ProArrowCfg::SkinName), member(4, &ProArrowCfg::HeadNodeName),
          member(5, &ProArrowCfg::HeadTailName), member(6, &ProArrowCfg::CenterNodeName));
ZT_LAYOUT(ProCrosshairCfg, member(1, &ProCrosshairCfg::ID), member(2, &ProCrosshairCfg::ResourceName),
          member(3, &ProCrosshairCfg::SkinName), member(4, &ProCrosshairCfg::AimNodeName));
ZT_FAMILY_LAYOUT(ProBowFamilly);
ZT_FAMILY_LAYOUT(ProArrowCfgFamilly);
ZT_FAMILY_LAYOUT(ProCrossFireFamilly);

// Fields and rounds.
ZT_LAYOUT(ProFieldDataCfg, member(1, &ProFieldDataCfg::ID), member(2, &ProFieldDataCfg::RoundFactorGroupID),
          member(3, &ProFieldDataCfg::FieldShapeID), member(4, &ProFieldDataCfg::DefaultPlayerPos),
          member(5, &ProFieldDataCfg::Mark));
ZT_LAYOUT(ProFieldShapeDataCfg, member(1, &ProFieldShapeDataCfg::ID),
          member(2, &ProFieldShapeDataCfg::ResourceName), member(3, &ProFieldShapeDataCfg::EnvSoundName),
          member(4, &ProFieldShapeDataCfg::EnvParticleName), member(5, &ProFieldShapeDataCfg::AttendAnim),
          member(6, &ProFieldShapeDataCfg::LoadMethod));
// With ID 5, GroupID 2, Round 0, WindRate 30 and the rest unset, the body is 08 05 10 02 20 1E.
// Round is 0 and takes no bytes, and the reader leaves it at its default.
ZT_LAYOUT(ProRoundFactorGCfg, member(1, &ProRoundFactorGCfg::ID), member(2, &ProRoundFactorGCfg::GroupID),
          member(3, &ProRoundFactorGCfg::Round), member(4, &ProRoundFactorGCfg::WindRate),
          member(5, &ProRoundFactorGCfg::MinWindPower), member(6, &ProRoundFactorGCfg::MaxWindPower),
          member(7, &ProRoundFactorGCfg::TargetGroupID));
ZT_FAMILY_LAYOUT(ProFieldDataFamliy);
ZT_FAMILY_LAYOUT(ProFieldShapeFamliy);
ZT_FAMILY_LAYOUT(ProRoundFactorGFamliy);

// Targets. Field 7 of the target record is not used.
ZT_LAYOUT(ProTargetDataCfg, member(1, &ProTargetDataCfg::ID), member(2, &ProTargetDataCfg::ResourceName),
          member(3, &ProTargetDataCfg::Life), member(4, &ProTargetDataCfg::PosX),
          member(5, &ProTargetDataCfg::PosY), member(6, &ProTargetDataCfg::PosZ),
          member(8, &ProTargetDataCfg::CtrlAniFileName), member(9, &ProTargetDataCfg::Attrib),
          member(10, &ProTargetDataCfg::CtrlAniStartDelay), member(11, &ProTargetDataCfg::Child),
          member(12, &ProTargetDataCfg::cNode), member(13, &ProTargetDataCfg::Material),
          member(14, &ProTargetDataCfg::Hit), member(15, &ProTargetDataCfg::Death),
          member(16, &ProTargetDataCfg::CtrlAniSpeed), member(17, &ProTargetDataCfg::Scale),
          member(18, &ProTargetDataCfg::DieRule), member(19, &ProTargetDataCfg::ReID));
ZT_LAYOUT(ProTargetShapeCfg, member(1, &ProTargetShapeCfg::ID), member(2, &ProTargetShapeCfg::ResourceName),
          member(3, &ProTargetShapeCfg::ScoreCenterNodeName), member(4, &ProTargetShapeCfg::EventNodeName),
          member(5, &ProTargetShapeCfg::ArrowRootNodeName), member(6, &ProTargetShapeCfg::Width),
          member(7, &ProTargetShapeCfg::Height), member(8, &ProTargetShapeCfg::AssetName),
          member(9, &ProTargetShapeCfg::HitDeathNode), member(10, &ProTargetShapeCfg::LoadMethod));
// Fields 2 to 9 are all strings, so swapping two numbers would raise no error on reading: the
// names would just land in each other's members.
ZT_LAYOUT(ProTargetEffectCfg, member(1, &ProTargetEffectCfg::ID),
          member(2, &ProTargetEffectCfg::ActivateEffName), member(3, &ProTargetEffectCfg::ActivateSoundName),
          member(4, &ProTargetEffectCfg::DeathEffName), member(5, &ProTargetEffectCfg::DeathSoundName),
          member(6, &ProTargetEffectCfg::HitEffRing), member(7, &ProTargetEffectCfg::HitEffName),
          member(8, &ProTargetEffectCfg::HitBaseSoundName), member(9, &ProTargetEffectCfg::HitSoundName));
ZT_LAYOUT(ProTargetGroupCfg, member(1, &ProTargetGroupCfg::ID), member(2, &ProTargetGroupCfg::GroupID),
          member(3, &ProTargetGroupCfg::TargetID));
ZT_LAYOUT(ProTargetScore, member(1, &ProTargetScore::ID), member(2, &ProTargetScore::GroupID),
          member(3, &ProTargetScore::Score));
ZT_FAMILY_LAYOUT(ProTargetDataFamily);
ZT_FAMILY_LAYOUT(ProTargetShapeFamily);
ZT_FAMILY_LAYOUT(ProTargetEffectFamily);
ZT_FAMILY_LAYOUT(ProTarGroupFamily);
ZT_FAMILY_LAYOUT(ProTargetScoreFamily);

// Sounds, item effects, challenges.
ZT_LAYOUT(ProSoundCfg, member(1, &ProSoundCfg::ID), member(2, &ProSoundCfg::name),
          member(3, &ProSoundCfg::vol));
ZT_LAYOUT(ProItemEffect, member(1, &ProItemEffect::ID), member(2, &ProItemEffect::EffectType),
          member(3, &ProItemEffect::EffectDisplayDesc), member(4, &ProItemEffect::Value),
          member(5, &ProItemEffect::Gauge), member(6, &ProItemEffect::EffectDuration));
ZT_LAYOUT(ProChallengeData, member(1, &ProChallengeData::ID), member(2, &ProChallengeData::FieldID),
          member(3, &ProChallengeData::ObjectID), member(4, &ProChallengeData::Title_Base_Desc),
          member(5, &ProChallengeData::Title_Sub_Desc), member(6, &ProChallengeData::Title_Pre_Image),
          member(7, &ProChallengeData::Mission_Desc), member(8, &ProChallengeData::StageImageAssetID),
          member(9, &ProChallengeData::ClearDesc), member(10, &ProChallengeData::DecStaminaCnt),
          member(11, &ProChallengeData::ConstraintType), member(12, &ProChallengeData::ConstraintValue),
          member(13, &ProChallengeData::Condition), member(14, &ProChallengeData::Reward_ID_1));
ZT_FAMILY_LAYOUT(ProSoundFamily);
ZT_FAMILY_LAYOUT(ProItemEffFamilly);
ZT_FAMILY_LAYOUT(ProChallengeDataFamilly);

// Manifest.
ZT_LAYOUT(ProABManifest, member(1, &ProABManifest::Op));
ZT_LAYOUT(ProAB_Item, member(1, &ProAB_Item::name), member(2, &ProAB_Item::md5));
// The same table as ZT_FAMILY_LAYOUT gives, written out.
ZT_LAYOUT(ProManifestFamily, member(1, &ProManifestFamily::F));

// Match records and value structures.
ZT_LAYOUT(ProVec2, member(1, &ProVec2::x), member(2, &ProVec2::y));
// The components are 16-bit patterns and go out as varints, not as fixed32. The half 1.0 is
// 0x3C00, so x is written as 08 80 78: three bytes where the float form takes five.
ZT_LAYOUT(ProVec2_Half, member(1, &ProVec2_Half::x), member(2, &ProVec2_Half::y));
// pos is written even at (0, 0), so a ProTouchBegin with nothing set still has the body 12 00.
ZT_LAYOUT(ProTouchBegin, member(1, &ProTouchBegin::t), member(2, &ProTouchBegin::pos),
          member(3, &ProTouchBegin::ti));
ZT_LAYOUT(ProTouchEnd, member(1, &ProTouchEnd::t), member(2, &ProTouchEnd::pos));
// Each point is a field of its own under number 2 or 3. An empty v1 writes nothing, just as a null
// one does, so it reads back as null.
ZT_LAYOUT(ProTouchMove, member(1, &ProTouchMove::frameInv), member(2, &ProTouchMove::v1),
          member(3, &ProTouchMove::v2));
// Three value structures, so none is ever left out: an untouched ProTouch has the ten-byte body 0A
// 02 12 00 12 02 12 00 1A 00.
ZT_LAYOUT(ProTouch, member(1, &ProTouch::begin), member(2, &ProTouch::end), member(3, &ProTouch::move));
// The numbers start at 2, so a field 1 in this body would be skipped as unknown. Data without a
// seed reads back as seed 0, the same as a seed that was 0.
ZT_LAYOUT(ProMatchBegin, member(2, &ProMatchBegin::aid), member(3, &ProMatchBegin::bid),
          member(4, &ProMatchBegin::cid), member(5, &ProMatchBegin::arid), member(6, &ProMatchBegin::fid),
          member(7, &ProMatchBegin::seed));
// r and s go out as 32-bit varints but must fit a short when read, or the read fails.
ZT_LAYOUT(ProRoundBegin, member(2, &ProRoundBegin::r), member(3, &ProRoundBegin::w),
          member(4, &ProRoundBegin::s));
ZT_LAYOUT(ProTMove, member(2, &ProTMove::t), member(3, &ProTMove::m));
ZT_LAYOUT(ProBtnRec, member(2, &ProBtnRec::t), member(3, &ProBtnRec::b));
// The elements of rec and trec go through the envelope, since ProRecord and ProTMove are marked
// below. Those of brec are written bare from the ProBtnRec table.
ZT_LAYOUT(ProMatch, member(2, &ProMatch::rec), member(3, &ProMatch::trec), member(4, &ProMatch::brec),
          member(5, &ProMatch::fr));
// The numbers match those of ProTMove, but t is a varint here and a fixed32 there, so reading one
// form with the other's table fails in expectWire as soon as t is present.
ZT_LAYOUT(ProTMove_Half, member(2, &ProTMove_Half::t), member(3, &ProTMove_Half::m));
// Unlike in ProMatch, the trec elements are written bare, since ProTMove_Half has no envelope
// mark. Field 5 is not listed, so the fr of a ProMatch would be skipped here.
ZT_LAYOUT(ProMatch_HalfPrecision, member(2, &ProMatch_HalfPrecision::rec),
          member(3, &ProMatch_HalfPrecision::trec), member(4, &ProMatch_HalfPrecision::brec));

#undef ZT_FAMILY_LAYOUT
#undef ZT_LAYOUT

// For a marked class, writeRecord and readRecord go through the envelope and never touch the
// class's table directly. An unmarked class falls back to the false default and is written bare,
// so adding or removing a mark changes the stored form. A mark must come before the first use of
// InEnvelope for that class.
template <>
struct InEnvelope<ProRecord> : std::true_type {};
template <>
struct InEnvelope<ProTouch> : std::true_type {};
template <>
struct InEnvelope<ProTMove> : std::true_type {};
template <>
struct InEnvelope<ProRoundBegin> : std::true_type {};
template <>
struct InEnvelope<ProMatchBegin> : std::true_type {};

}  // namespace Zt::Protobuf::wire
