// Composes a flat source table (every cell followed by ";") into a keyed table of row records, the record
// picked by the table's name.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "config/OrderedMap.h"
#include "devtools/TableHeaders.h"
#include "engine/Object.h"

namespace Zt::Test {

// A cell with no number form in a number column: "<type> : empty table column".
class InvalidOperationError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};
// A number outside its column's range, or an enumeration name that has no member.
class ConversionError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};
// A second row with a key already in the table.
class DuplicateKeyError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

template <class T>
using KeyedTable = Data::OrderedMap<typename T::Key, std::shared_ptr<T>>;

using AnyTable = std::variant<KeyedTable<TableHeader_FieldData>, KeyedTable<TableHeader_RoundFactorGroup>,
                              KeyedTable<TableHeader_FieldShapeData>, KeyedTable<TableHeader_TargetData>,
                              KeyedTable<TableHeader_TargetEffectData>,
                              KeyedTable<TableHeader_TargetShapeData>, KeyedTable<TableHeader_TargetGroup>,
                              KeyedTable<TableHeader_TargetScore>, KeyedTable<TableHeader_ChallengeData>,
                              KeyedTable<TableHeader_BowResource>, KeyedTable<TableHeader_CrosshairResource>,
                              KeyedTable<TableHeader_ArrowResource>, KeyedTable<TableHeader_ItemEffect>>;

class StreamComposer {
  public:
    // Nothing for a name without a row record; any conversion or key failure raises and no table comes back.
    static std::optional<AnyTable> Compose(const std::string& name, const std::string& data);
    static std::optional<AnyTable> Compose(const std::string& name, std::istream& stream);

    // For the tools, which must not convert part of a table: the first row that would be dropped (too few
    // cells), fail (a cell, named by its column) or repeat a key, or a text with no rows; nothing when the
    // table is whole or the name has no row record.
    static std::optional<std::string> FindBadRow(const std::string& name, const std::string& data);

    // The table composed into one known record.
    template <class T>
    static KeyedTable<T> ComposeAs(const std::string& data);

    // The record's type name as the tools log it ("TableHeader_FieldData").
    static std::string TypeName(const AnyTable& table);

    // Cell conversions by column type.
    static int ToInt(const std::string& cell);
    static float ToFloat(const std::string& cell);
    template <class E>
    static E ToEnum(const std::string& cell);
};

}  // namespace Zt::Test
