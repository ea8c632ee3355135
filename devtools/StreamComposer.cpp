/*
 * Turns semicolon-separated text into keyed tables of typed rows. A table name picks an Entry from
 * the Registry, whose composer and checker are built from the same row type. Cells cuts the text,
 * and the row type's Columns list says which member each cell fills and how it is parsed. Compose
 * throws at the first bad cell or repeated key, while FindBadRow walks the same cells and returns
 * the problem as text. No header is read, so the order of a Columns list is the data format
 * itself.
 */
#include "devtools/StreamComposer.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

namespace Zt::Test {

namespace {

// Only declared here, so an enum used as a column type without a specialization below fails to
// compile.
template <class E>
struct EnumNames;
template <>
struct EnumNames<Enum_RoundFactorType> {
    static constexpr const char* type = "Enum_RoundFactorType";
    static std::vector<std::pair<const char*, int>> list() {
        return {{"RoundIndex", 0}, {"RoundTime", 1}, {"ShotIndex", 2}};
    }
};
template <>
struct EnumNames<Protobuf::Enum_ConstraintType> {
    static constexpr const char* type = "Enum_ConstraintType";
    static std::vector<std::pair<const char*, int>> list() { return {{"Time", 1}, {"Count", 2}}; }
};
template <>
struct EnumNames<Protobuf::Enum_EffectType> {
    static constexpr const char* type = "Enum_EffectType";
    static std::vector<std::pair<const char*, int>> list() {
        return {
            {"none", 0},      {"ReduceWind", 1},       {"Zoom", 2},  {"WinnerBonus", 3}, {"CheerUpBonus", 4},
            {"WindBreak", 5}, {"BringTargetClose", 6}, {"Power", 7}, {"AimingSpeed", 8}, {"Max", 9}};
    }
};
template <>
struct EnumNames<Protobuf::Enum_EffectDuration> {
    static constexpr const char* type = "Enum_EffectDuration";
    static std::vector<std::pair<const char*, int>> list() {
        return {{"Play", 1}, {"Turn", 2}, {"Result", 3}, {"Max", 4}};
    }
};

// Text that is all whitespace gives an empty string. Otherwise e is the last character kept, hence
// the + 1: for " 12 " b is 1, e is 2, and two characters remain.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Builds the column for one member, choosing parser and getter at compile time from the member's
// type. The lambdas hold only the member pointer, so one Column serves every row. A type that is
// not int, float, string or an enum stops at the static_assert.
template <class T, class M>
Column<T> Col(const char* name, M T::*member) {
    Column<T> c;
    c.name = name;
    if constexpr (std::is_same_v<M, int>) {
        c.type = "Int32";
        c.parse = [member](T& row, const std::string& cell) { row.*member = StreamComposer::ToInt(cell); };
        c.get = [member](const T& row) { return CellValue{"Int32", row.*member}; };
    } else if constexpr (std::is_same_v<M, float>) {
        c.type = "Single";
        c.parse = [member](T& row, const std::string& cell) { row.*member = StreamComposer::ToFloat(cell); };
        c.get = [member](const T& row) { return CellValue{"Single", row.*member}; };
    } else if constexpr (std::is_same_v<M, std::string>) {
        c.type = "String";
        // Text is stored untrimmed, so blanks and line breaks around it stay in the value.
        c.parse = [member](T& row, const std::string& cell) { row.*member = cell; };
        c.get = [member](const T& row) { return CellValue{"String", row.*member}; };
    } else {
        static_assert(std::is_enum_v<M>);
        c.type = EnumNames<M>::type;
        c.parse = [member](T& row, const std::string& cell) {
            row.*member = StreamComposer::ToEnum<M>(cell);
        };
        c.get = [member](const T& row) {
            return CellValue{EnumNames<M>::type, static_cast<int>(row.*member)};
        };
    }
    return c;
}

// Splits at each semicolon, with no quoting or escape, so a cell cannot contain one. Empty cells
// in the middle are kept: "a;;b" gives three cells. A line break after a semicolon becomes the
// start of the next cell; ToInt and ToFloat trim it away again.
std::vector<std::string> Cells(const std::string& data) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        auto semi = data.find(';', start);
        if (semi == std::string::npos) {
            // What follows the last ";" is no cell of the table; only an empty text keeps its one cell.
            if (start < data.size() || cells.empty()) cells.push_back(data.substr(start));
            break;
        }
        cells.push_back(data.substr(start, semi - start));
        start = semi + 1;
    }
    return cells;
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, int>)
        return std::to_string(key);
    else
        return key;
}

// Checks a table without building it and returns the first problem found, or nullopt if each row
// parses and has its own key. Cells and parsers are the same as in ComposeRows, but an incomplete
// last row is reported here, where ComposeRows leaves it out.
template <class T>
std::optional<std::string> BadRow(const std::string& data) {
    // This test also keeps data.back() below from running on an empty string.
    if (Trim(data).empty()) return "no rows";
    auto cells = Cells(data);
    // The line break after a table's last ";" is no cell.
    if (data.back() != ';' && Trim(cells.back()).empty()) cells.pop_back();
    const auto& columns = T::Columns();
    const std::size_t n = columns.size();
    std::set<typename T::Key> keys;
    // The loop also enters a partly filled last row. With 17 columns and 35 cells, r reaches 2,
    // have is 1, and the answer is "row 3 has 1 of its 17 cells".
    for (std::size_t r = 0; r * n < cells.size(); ++r) {
        std::string where = "row " + std::to_string(r + 1);
        std::size_t have = std::min(n, cells.size() - r * n);
        if (have < n)
            return where + " has " + std::to_string(have) + " of its " + std::to_string(n) + " cells";
        T row;
        for (std::size_t c = 0; c < n; ++c) {
            // Parsers report bad text by throwing; the catch turns that into a message with the
            // row, counted from 1, and the column.
            try {
                columns[c].parse(row, cells[r * n + c]);
            } catch (const std::exception& e) {
                return where + ", column " + columns[c].name + ": " + e.what();
            }
        }
        if (!keys.insert(row.ID).second) return where + " repeats the key " + KeyText(row.ID);
    }
    return std::nullopt;
}

// Builds the table row by row. A parser's exception or a repeated key leaves the function, and the
// rows read so far go with the local table.
template <class T>
KeyedTable<T> ComposeRows(const std::string& data) {
    std::vector<std::string> cells = Cells(data);
    const auto& columns = T::Columns();
    KeyedTable<T> table;
    // Integer division leaves out an incomplete last row, such as the lone cell made by a line
    // break after the last semicolon: 7 cells at 3 columns give 2 rows. Empty text gives one cell
    // and, as the tables here have at least three columns, no rows.
    std::size_t rows = cells.size() / columns.size();
    for (std::size_t r = 0; r < rows; ++r) {
        auto row = std::make_shared<T>();
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c].parse(*row, cells[r * columns.size() + c]);
        if (table.contains(row->ID)) {
            if constexpr (std::is_same_v<typename T::Key, int>)
                throw DuplicateKeyError("An item with the same key has already been added. Key: " +
                                        std::to_string(row->ID));
            else
                throw DuplicateKeyError("An item with the same key has already been added. Key: " + row->ID);
        }
        // The key is copied out first: within one call the order of arguments is unspecified, and
        // row could already be moved from when row->ID is read.
        auto key = row->ID;
        table.set(key, std::move(row));
    }
    return table;
}

// Wrapping the result in AnyTable gives all row types one signature, so an Entry can hold a plain
// function pointer.
template <class T>
AnyTable Boxed(const std::string& data) {
    return AnyTable(ComposeRows<T>(data));
}

using Composer = AnyTable (*)(const std::string&);
using Checker = std::optional<std::string> (*)(const std::string&);
struct Entry {
    std::string table;
    Composer composer;
    Checker checker;
};
// Names the row type once for both pointers, so the composer and checker of an entry cannot use
// different column lists.
#define ZT_ENTRY(name, T) \
    { name, &Boxed<T>, &BadRow<T> }
// Built on the first call and shared afterwards. Compose and FindBadRow scan it in order and
// compare names exactly, case included. A new table needs an entry here, a Columns list, and a
// place in both AnyTable and TypeName's names.
const std::vector<Entry>& Registry() {
    static const std::vector<Entry> r = {
        ZT_ENTRY("FieldData", TableHeader_FieldData),
        ZT_ENTRY("RoundFactorGroup", TableHeader_RoundFactorGroup),
        ZT_ENTRY("FieldShapeData", TableHeader_FieldShapeData),
        ZT_ENTRY("TargetData", TableHeader_TargetData),
        ZT_ENTRY("TargetEffectData", TableHeader_TargetEffectData),
        ZT_ENTRY("TargetShapeData", TableHeader_TargetShapeData),
        ZT_ENTRY("TargetGroup", TableHeader_TargetGroup),
        ZT_ENTRY("TargetScore", TableHeader_TargetScore),
        ZT_ENTRY("ChallengeData", TableHeader_ChallengeData),
        ZT_ENTRY("BowResource", TableHeader_BowResource),
        ZT_ENTRY("CrosshairResource", TableHeader_CrosshairResource),
        ZT_ENTRY("ArrowResource", TableHeader_ArrowResource),
        ZT_ENTRY("ItemEffect", TableHeader_ItemEffect),
    };
    return r;
}
#undef ZT_ENTRY

}  // namespace

// Parses the whole cell or throws. A blank cell and text with something left after the number,
// such as "12a", give InvalidOperationError; a number beyond the int range gives ConversionError.
int StreamComposer::ToInt(const std::string& cell) {
    std::string t = Trim(cell);
    // from_chars accepts a minus sign but no plus, so "+5" has to lose its sign first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    // A type wider than int can still hold 2147483648, which the comparison below then rejects;
    // numbers too long even for this come back as result_out_of_range.
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || end != t.data() + t.size() || ec == std::errc::invalid_argument)
        throw InvalidOperationError("Int32 : empty table column");
    if (ec == std::errc::result_out_of_range || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        throw ConversionError("Value was either too large or too small for an Int32.");
    return static_cast<int>(v);
}

// Follows the steps of ToInt without the extra range comparison, as from_chars reads straight into
// a float. from_chars ignores the locale, so the decimal mark is a point on every machine.
float StreamComposer::ToFloat(const std::string& cell) {
    std::string t = Trim(cell);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || end != t.data() + t.size() || ec == std::errc::invalid_argument)
        throw InvalidOperationError("Single : empty table column");
    if (ec == std::errc::result_out_of_range)
        throw ConversionError("Value was either too large or too small for a Single.");
    return v;
}

// Tries the names first, with the cell untrimmed and case counting, then a trimmed whole number.
// For Enum_EffectType both "Zoom" and " 2 " give the value 2, while " Zoom" throws.
template <class E>
E StreamComposer::ToEnum(const std::string& cell) {
    for (const auto& [name, value] : EnumNames<E>::list())
        if (cell == name) return static_cast<E>(value);
    // A number names the member of that value.
    std::string t = Trim(cell);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (!t.empty() && ec == std::errc() && end == t.data() + t.size()) return static_cast<E>(v);
    throw ConversionError("Requested value '" + cell + "' was not found in " + EnumNames<E>::type + ".");
}

// The template's body is in this source file, so other files depend on these instantiations to
// link.
template Enum_RoundFactorType StreamComposer::ToEnum<Enum_RoundFactorType>(const std::string&);
template Protobuf::Enum_EffectType StreamComposer::ToEnum<Protobuf::Enum_EffectType>(const std::string&);

// nullopt means that the name is unknown; bad data shows as an exception from the composer
// instead.
std::optional<AnyTable> StreamComposer::Compose(const std::string& name, const std::string& data) {
    for (const auto& e : Registry())
        if (e.table == name) return e.composer(data);
    return std::nullopt;
}

// nullopt is the answer for a table with no bad row and also for a name not in the registry, so it
// does not tell the two apart.
std::optional<std::string> StreamComposer::FindBadRow(const std::string& name, const std::string& data) {
    for (const auto& e : Registry())
        if (e.table == name) return e.checker(data);
    return std::nullopt;
}

std::optional<AnyTable> StreamComposer::Compose(const std::string& name, std::istream& stream) {
    // These iterators read raw characters to the end of the stream, unlike >>, which skips
    // whitespace. The extra parentheses keep the line from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return Compose(name, text);
}

template <class T>
KeyedTable<T> StreamComposer::ComposeAs(const std::string& data) {
    return ComposeRows<T>(data);
}

// Another source file can call ComposeAs only for the row types listed below; another type would
// compile there but fail to link.
#define ZT_COMPOSE_AS(T) template KeyedTable<T> StreamComposer::ComposeAs<T>(const std::string&);
ZT_COMPOSE_AS(TableHeader_FieldData)
ZT_COMPOSE_AS(TableHeader_RoundFactorGroup)
ZT_COMPOSE_AS(TableHeader_FieldShapeData)
ZT_COMPOSE_AS(TableHeader_TargetData)
ZT_COMPOSE_AS(TableHeader_TargetEffectData)
ZT_COMPOSE_AS(TableHeader_TargetShapeData)
ZT_COMPOSE_AS(TableHeader_TargetGroup)
ZT_COMPOSE_AS(TableHeader_TargetScore)
ZT_COMPOSE_AS(TableHeader_ChallengeData)
ZT_COMPOSE_AS(TableHeader_BowResource)
ZT_COMPOSE_AS(TableHeader_CrosshairResource)
ZT_COMPOSE_AS(TableHeader_ArrowResource)
ZT_COMPOSE_AS(TableHeader_ItemEffect)
#undef ZT_COMPOSE_AS

std::string StreamComposer::TypeName(const AnyTable& table) {
    // Indexed by the alternative that AnyTable holds, so this list must follow the order of
    // AnyTable's types. A type inserted in one place alone would shift the names after it.
    static const char* names[] = {
        "TableHeader_FieldData",   "TableHeader_RoundFactorGroup",  "TableHeader_FieldShapeData",
        "TableHeader_TargetData",  "TableHeader_TargetEffectData",  "TableHeader_TargetShapeData",
        "TableHeader_TargetGroup", "TableHeader_TargetScore",       "TableHeader_ChallengeData",
        "TableHeader_BowResource", "TableHeader_CrosshairResource", "TableHeader_ArrowResource",
        "TableHeader_ItemEffect"};
    return names[table.index()];
}

// Makes both the column name and the member pointer from one word: C(T, ID) becomes Col("ID",
// &T::ID). BadRow prints that name in its messages.
#define C(T, m) Col(#m, &T::m)

const std::vector<Column<TableHeader_FieldData>>& TableHeader_FieldData::Columns() {
    using T = TableHeader_FieldData;
    // Position decides the meaning: entry c reads cell c of each row, so inserting or moving an
    // entry shifts later cells to other members. The list is built on the first call and returned
    // by reference from then on.
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, RoundFactorGroupID),
                                             C(T, FactorApplyType),
                                             C(T, WindPowerStageDesc),
                                             C(T, TargetMovingStageDesc),
                                             C(T, FieldShapeID),
                                             C(T, VisibleConsumableItemIDs),
                                             C(T, VisibleConsumableItemIDsSUB),
                                             C(T, DefaultPlayerPos),
                                             C(T, PlayerPos1),
                                             C(T, PlayerPos2)};
    return c;
}
const std::vector<Column<TableHeader_RoundFactorGroup>>& TableHeader_RoundFactorGroup::Columns() {
    using T = TableHeader_RoundFactorGroup;
    static const std::vector<Column<T>> c = {
        C(T, ID),           C(T, GroupID),      C(T, Round),         C(T, WindRate),
        C(T, MinWindPower), C(T, MaxWindPower), C(T, TargetGroupID), C(T, WindDirection)};
    return c;
}
const std::vector<Column<TableHeader_FieldShapeData>>& TableHeader_FieldShapeData::Columns() {
    using T = TableHeader_FieldShapeData;
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, ResourceName),
                                             C(T, EnvSoundName),
                                             C(T, EnvParticleName),
                                             C(T, IconTextureName),
                                             C(T, EmblemIconName),
                                             C(T, BGIconName)};
    return c;
}
const std::vector<Column<TableHeader_TargetData>>& TableHeader_TargetData::Columns() {
    using T = TableHeader_TargetData;
    // Seventeen cells make a row, so row r starts at cell 17 * r: the second row's ID is cell 17,
    // counted from 0.
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, ShapeID),
                                             C(T, TargetEffectID),
                                             C(T, TargetScoreAreaGroupID),
                                             C(T, SpecialScoreIndex),
                                             C(T, Life),
                                             C(T, PosX),
                                             C(T, PosY),
                                             C(T, PosZ),
                                             C(T, TeamCheck),
                                             C(T, CtrlAniFileName),
                                             C(T, Attrib),
                                             C(T, CtrlAniStartDelay),
                                             C(T, IsRandomTarget),
                                             C(T, DeathDelay),
                                             C(T, RegenDelay),
                                             C(T, Radius)};
    return c;
}
const std::vector<Column<TableHeader_TargetEffectData>>& TableHeader_TargetEffectData::Columns() {
    using T = TableHeader_TargetEffectData;
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, ActivateEffName),
                                             C(T, ActivateSoundName),
                                             C(T, DeathEffName),
                                             C(T, DeathSoundName),
                                             C(T, HitEffName),
                                             C(T, HitBaseSoundName),
                                             C(T, HitSoundName)};
    return c;
}
const std::vector<Column<TableHeader_TargetShapeData>>& TableHeader_TargetShapeData::Columns() {
    using T = TableHeader_TargetShapeData;
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, ResourceName),
                                             C(T, ScoreCenterNodeName),
                                             C(T, EventNodeName),
                                             C(T, ArrowRootNodeName),
                                             C(T, Width),
                                             C(T, Height)};
    return c;
}
const std::vector<Column<TableHeader_TargetGroup>>& TableHeader_TargetGroup::Columns() {
    using T = TableHeader_TargetGroup;
    // With three columns, "1;10;100;2;10;101;" is two rows, with the keys 1 and 2, that share
    // GroupID 10.
    static const std::vector<Column<T>> c = {C(T, ID), C(T, GroupID), C(T, TargetID)};
    return c;
}
const std::vector<Column<TableHeader_TargetScore>>& TableHeader_TargetScore::Columns() {
    using T = TableHeader_TargetScore;
    static const std::vector<Column<T>> c = {C(T, ID), C(T, GroupID), C(T, Score)};
    return c;
}
const std::vector<Column<TableHeader_ChallengeData>>& TableHeader_ChallengeData::Columns() {
    using T = TableHeader_ChallengeData;
    static const std::vector<Column<T>> c = {C(T, ID),
                                             C(T, FieldID),
                                             C(T, ObjectID),
                                             C(T, Title_Base_Desc),
                                             C(T, Title_Sub_Desc),
                                             C(T, Title_Pre_Image),
                                             C(T, Mission_Desc),
                                             C(T, StageImageAssetID),
                                             C(T, ClearDesc),
                                             C(T, DecStaminaCnt),
                                             C(T, ConstraintType),
                                             C(T, ConstraintValue),
                                             C(T, ClearConditionValue1),
                                             C(T, Reward_ID_1),
                                             C(T, PreveiwCamera)};
    return c;
}
const std::vector<Column<TableHeader_BowResource>>& TableHeader_BowResource::Columns() {
    using T = TableHeader_BowResource;
    // The entries run across, then down: the four Move limits fill cells 6 to 9 of a row and the
    // four Fps limits cells 10 to 13.
    static const std::vector<Column<T>> c = {
        C(T, ID),       C(T, ResourceName), C(T, SkinName), C(T, CrosshairDummyName), C(T, ArrowNodeName),
        C(T, MoveMinX), C(T, MoveMaxX),     C(T, MoveMinY), C(T, MoveMaxY),           C(T, FpsMinX),
        C(T, FpsMaxX),  C(T, FpsMinY),      C(T, FpsMaxY)};
    return c;
}
const std::vector<Column<TableHeader_CrosshairResource>>& TableHeader_CrosshairResource::Columns() {
    using T = TableHeader_CrosshairResource;
    static const std::vector<Column<T>> c = {C(T, ID), C(T, ResourceName), C(T, SkinName), C(T, AimNodeName)};
    return c;
}
const std::vector<Column<TableHeader_ArrowResource>>& TableHeader_ArrowResource::Columns() {
    using T = TableHeader_ArrowResource;
    static const std::vector<Column<T>> c = {C(T, ID), C(T, ResourceName), C(T, SkinName), C(T, HeadNodeName),
                                             C(T, CenterNodeName)};
    return c;
}
const std::vector<Column<TableHeader_ItemEffect>>& TableHeader_ItemEffect::Columns() {
    using T = TableHeader_ItemEffect;
    static const std::vector<Column<T>> c = {C(T, ID),    C(T, EffectType), C(T, EffectDisplayDesc),
                                             C(T, Value), C(T, Gauge),      C(T, EffectDuration)};
    return c;
}

#undef C

}  // namespace Zt::Test
