// The design data's language table as the frame sees it: one text per column code ("en", "ar", "cnzh", ...)
// for each text id. The table lives in the game data model, which the frame does not link; the data side
// gives the reader (tarnix::LanguageRowsReader), which the host puts in FrameHooks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/language/SystemLanguage.h"

namespace LanguageRows {

// The column's text of row `id`; nullopt when the table has no such row. An empty column is an empty text.
using ColumnReader = std::function<std::optional<std::string>(int32_t id, std::string_view column)>;

// Without a reader the table has no rows.
std::optional<std::string> Read(int32_t id, std::string_view column);

// The column shown on a device of that language; "en" for languages without a column of their own.
std::string_view ColumnOf(SystemLanguage language);

}  // namespace LanguageRows
