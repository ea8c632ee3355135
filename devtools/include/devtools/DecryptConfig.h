#pragma once

#include <optional>
#include <string>

#include "devtools/Encryption.h"

namespace Zt::Test {

// The developer scene's pack reader: "<folder>/2.res" into "<folder>/config.txt", one "key\ttext\n" per
// entry.
class DecryptConfig {
  public:
    // The pass phrase comes from the tool's settings file (key "packPassPhrase") unless given.
    static std::optional<std::string> PassPhraseSetting(const std::string& settingsPath);
    // False, and nothing written, when the pack does not open.
    static bool DecryptDeveloperPack(const std::string& packPath, const std::string& outPath,
                                     const std::string& passPhrase);
    static std::string EntriesText(const PackEntries& entries);
};

}  // namespace Zt::Test
