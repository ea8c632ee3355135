/*
 * Names the text column of a language and reads one cell of it through the reader installed in the
 * frame hooks. Callers take the column from ColumnOf and hand it to Read with the id.
 */
#include "frame/language/LanguageRows.h"

#include "frame/FrameHooks.h"

namespace LanguageRows {

std::optional<std::string> Read(int32_t id, std::string_view column) {
    // Fetched on each call, so a reader installed later is picked up.
    const ColumnReader& reader = FrameHooks::Get().languageRows;
    // Without a reader the result is empty, which Global::GetLanguage logs as an id that is not in
    // the language.
    if (!reader) return std::nullopt;
    return reader(id, column);
}

// These are column names, not ISO codes: Japanese is "jp" rather than "ja", Korean "kr", Swedish
// "se", Indonesian "idn". The views point at literals and stay valid.
std::string_view ColumnOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return "ar";
        case SystemLanguage::Chinese:
        // Chinese without a script shares the Simplified column.
        case SystemLanguage::ChineseSimplified:
            return "cnzh";
        case SystemLanguage::ChineseTraditional:
            return "cntw";
        case SystemLanguage::Dutch:
            return "nl";
        case SystemLanguage::Finnish:
            return "fi";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Hungarian:
            return "hu";
        case SystemLanguage::Indonesian:
            return "idn";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "jp";
        case SystemLanguage::Korean:
            return "kr";
        case SystemLanguage::Norwegian:
            return "no";
        case SystemLanguage::Polish:
            return "pl";
        case SystemLanguage::Portuguese:
            return "pt";
        case SystemLanguage::Romanian:
            return "ro";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Slovak:
            return "sk";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::Swedish:
            return "se";
        case SystemLanguage::Thai:
            return "th";
        case SystemLanguage::Turkish:
            return "tr";
        case SystemLanguage::Vietnamese:
            return "vi";
        // English has no case of its own and arrives here along with every language not listed.
        default:
            return "en";
    }
}

}  // namespace LanguageRows
