/*
 * Supplies a reader that looks up a language row by id and one of its columns by name, through
 * protobuf reflection. The design data is asked for at each call, not stored in the lambda.
 */
#include "data/LanguageTable.h"

#include <google/protobuf/descriptor.h>

#include "data/DataService.h"
#include "frame/language/LanguageRows.h"

namespace tarnix {

LanguageRows::ColumnReader LanguageRowsReader() {
    return [](int32_t id, std::string_view column) -> std::optional<std::string> {
        auto root = DataService::instance()->gamePredata();
        auto it = root->languagedatas().find(id);
        if (it == root->languagedatas().end()) return std::nullopt;
        const data::LanguageData& row = it->second;
        // The column codes are the field names of the row message.
        const auto* field = row.GetDescriptor()->FindFieldByName(std::string(column));
        // A missing row gives nullopt, but an unknown or non-string column gives an empty text;
        // GetString must not be called on other types.
        if (!field || field->type() != google::protobuf::FieldDescriptor::TYPE_STRING) return std::string();
        return row.GetReflection()->GetString(row, field);
    };
}

}  // namespace tarnix
