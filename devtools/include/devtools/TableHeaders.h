// Row records of the flat source tables: one per table, its columns in column order. Each record lists its
// columns so that the composer can fill a row cell by cell and the copy step can match them by name.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "config/records/Enums.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProItemEffect.h"

namespace Zt::Test {

// The numbers are written out, so adding or reordering members does not renumber the existing
// ones.
enum class Enum_RoundFactorType : int { RoundIndex = 0, RoundTime = 1, ShotIndex = 2 };

// One cell's value with the name of its type ("Int32", "Single", "String" or the enumeration's name).
struct CellValue {
    std::string type;
    // There is no alternative for enumerations, so an enumeration's value has to travel as one of
    // these three, and `type` is what tells it from a plain number or text.
    std::variant<int, float, std::string> value;
};

// Type-erased access to one field of T. Generic code can loop over a record's columns without
// knowing its members: `parse` writes a cell into the record, `get` reads the field back.
template <class T>
struct Column {
    const char* name;
    const char* type;
    // Writes straight into the record, so when a later cell of the row raises, the earlier fields
    // are already set.
    std::function<void(T&, const std::string&)> parse;  // raises on a cell that does not convert
    std::function<CellValue(const T&)> get;
};

// The records share one pattern. Numbers start at zero and texts empty, so a new record is well
// defined before any cell is parsed, and `Key` gives KeyedTable its key type.
struct TableHeader_FieldData {
    int ID = 0, RoundFactorGroupID = 0;
    Enum_RoundFactorType FactorApplyType = Enum_RoundFactorType::RoundIndex;
    std::string WindPowerStageDesc, TargetMovingStageDesc;
    int FieldShapeID = 0;
    // Held as the cell's text, so filling the row checks nothing about the format of these IDs and
    // positions.
    std::string VisibleConsumableItemIDs, VisibleConsumableItemIDsSUB, DefaultPlayerPos, PlayerPos1,
        PlayerPos2;
    using Key = int;
    // The order of this list decides which cell goes to which field. A new member also needs an
    // entry here at its column's place, or it keeps its default.
    static const std::vector<Column<TableHeader_FieldData>>& Columns();
};

struct TableHeader_RoundFactorGroup {
    int ID = 0, GroupID = 0, Round = 0, WindRate = 0, MinWindPower = 0, MaxWindPower = 0;
    // Text, while TableHeader_TargetGroup::GroupID is an int, so comparing the two takes a
    // conversion.
    std::string TargetGroupID;
    int WindDirection = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_RoundFactorGroup>>& Columns();
};

struct TableHeader_FieldShapeData {
    int ID = 0;
    std::string ResourceName, EnvSoundName, EnvParticleName, IconTextureName, EmblemIconName, BGIconName;
    using Key = int;
    static const std::vector<Column<TableHeader_FieldShapeData>>& Columns();
};

struct TableHeader_TargetData {
    int ID = 0, ShapeID = 0, TargetEffectID = 0, TargetScoreAreaGroupID = 0;
    std::string SpecialScoreIndex;
    int Life = 0;
    float PosX = 0, PosY = 0, PosZ = 0;
    int TeamCheck = 0;
    std::string CtrlAniFileName;
    int Attrib = 0;
    float CtrlAniStartDelay = 0;
    // A number and not a bool, since CellValue has no bool alternative.
    int IsRandomTarget = 0;
    float DeathDelay = 0;
    // Whole numbers only, unlike DeathDelay above, which can hold a fraction.
    int RegenDelay = 0;
    float Radius = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_TargetData>>& Columns();
};

struct TableHeader_TargetEffectData {
    int ID = 0;
    std::string ActivateEffName, ActivateSoundName, DeathEffName, DeathSoundName, HitEffName,
        HitBaseSoundName, HitSoundName;
    using Key = int;
    static const std::vector<Column<TableHeader_TargetEffectData>>& Columns();
};

struct TableHeader_TargetShapeData {
    int ID = 0;
    std::string ResourceName, ScoreCenterNodeName, EventNodeName, ArrowRootNodeName;
    float Width = 0, Height = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_TargetShapeData>>& Columns();
};

struct TableHeader_TargetGroup {
    int ID = 0, GroupID = 0, TargetID = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_TargetGroup>>& Columns();
};

struct TableHeader_TargetScore {
    int ID = 0, GroupID = 0, Score = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_TargetScore>>& Columns();
};

struct TableHeader_ChallengeData {
    int ID = 0, FieldID = 0;
    std::string ObjectID, Title_Base_Desc, Title_Sub_Desc, Title_Pre_Image, Mission_Desc, StageImageAssetID,
        ClearDesc;
    int DecStaminaCnt = 0;
    // The default is what a record holds until its cell is parsed; it does not show that the table
    // named this member.
    Protobuf::Enum_ConstraintType ConstraintType = Protobuf::Enum_ConstraintType::Time;
    int ConstraintValue = 0, ClearConditionValue1 = 0, Reward_ID_1 = 0;
    std::string PreveiwCamera;
    using Key = int;
    static const std::vector<Column<TableHeader_ChallengeData>>& Columns();
};

struct TableHeader_BowResource {
    int ID = 0;
    std::string ResourceName, SkinName, CrosshairDummyName, ArrowNodeName;
    // Two separate sets of X and Y limits, one for Move and one for Fps.
    float MoveMinX = 0, MoveMaxX = 0, MoveMinY = 0, MoveMaxY = 0, FpsMinX = 0, FpsMaxX = 0, FpsMinY = 0,
          FpsMaxY = 0;
    using Key = int;
    static const std::vector<Column<TableHeader_BowResource>>& Columns();
};

struct TableHeader_CrosshairResource {
    int ID = 0;
    std::string ResourceName, SkinName, AimNodeName;
    using Key = int;
    static const std::vector<Column<TableHeader_CrosshairResource>>& Columns();
};

struct TableHeader_ArrowResource {
    int ID = 0;
    std::string ResourceName, SkinName, HeadNodeName, CenterNodeName;
    using Key = int;
    static const std::vector<Column<TableHeader_ArrowResource>>& Columns();
};

// Keyed by text.
struct TableHeader_ItemEffect {
    // The one record here whose Key is a string. Text keys compare by their characters, so "7" and
    // "07" are two different rows.
    std::string ID;
    Protobuf::Enum_EffectType EffectType = Protobuf::Enum_EffectType::none;
    std::string EffectDisplayDesc;
    int Value = 0, Gauge = 0;
    Protobuf::Enum_EffectDuration EffectDuration = Protobuf::Enum_EffectDuration::Play;
    using Key = std::string;
    static const std::vector<Column<TableHeader_ItemEffect>>& Columns();
};

}  // namespace Zt::Test
