/*
 * Decrypts a pack and writes its entries to one text file, each as key, tab, body and newline. The
 * pass phrase is supplied by the caller, who can take it from a JSON settings file.
 */
#include "devtools/DecryptConfig.h"

#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/Object.h"

namespace Zt::Test {

std::optional<std::string> DecryptConfig::PassPhraseSetting(const std::string& settingsPath) {
    std::string text;
    bool missing = false;
    if (!engine::ReadWholeFile(settingsPath, text, missing)) return std::nullopt;
    // With exceptions turned off, malformed JSON comes back as a discarded value and ends as
    // nullopt.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("packPassPhrase") || !j["packPassPhrase"].is_string())
        return std::nullopt;
    return j["packPassPhrase"].get<std::string>();
}

std::string DecryptConfig::EntriesText(const PackEntries& entries) {
    std::string text;
    for (const auto& [key, bytes] : entries) {
        std::string_view body = bytes;
        // Drops a UTF-8 byte order mark, which would otherwise land in the middle of the output.
        if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        text += key;
        text += '\t';
        text += body;
        text += '\n';
    }
    return text;
}

bool DecryptConfig::DecryptDeveloperPack(const std::string& packPath, const std::string& outPath,
                                         const std::string& passPhrase) {
    // Failed decryption returns false; a failed write throws.
    auto entries = Encryption::ProcessDecryption(packPath, passPhrase);
    if (!entries) return false;
    std::string error;
    if (!engine::DurableWrite(outPath, EntriesText(*entries), error)) throw engine::Exception(error);
    return true;
}

}  // namespace Zt::Test
