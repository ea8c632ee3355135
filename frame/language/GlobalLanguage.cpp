// The boot object's text lookup by id in the device's language.
#include <fmt/format.h>

#include "engine/Debug.h"
#include "frame/boot/Global.h"
#include "frame/language/LanguageRows.h"

std::string Global::GetLanguage(int32_t id) {
    std::optional<std::string> text;
    if (id > 0) text = LanguageRows::Read(id, LanguageRows::ColumnOf(SystemLanguages::Current()));
    if (!text) {
        engine::Debug::LogError(fmt::format("GetLanguage id is not in language:{}", id));
        return {};
    }
    return std::move(*text);
}
