// Developer packs (".res"): a ZIP archive of text files enciphered with AES-128-CBC under a PBKDF2-SHA1 key.
// Layout: 16 bytes of salt, 16 bytes of IV, then the ciphertext.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zt::Test {

// Entries in archive order: the entry's file name without folders and last extension, and its bytes.
using PackEntries = std::vector<std::pair<std::string, std::string>>;

class Encryption {
  public:
    static constexpr int IV_SIZE = 16;
    static constexpr int ENC_BLOCK_SIZE = 128;
    static constexpr int ENC_KEY_SIZE = 128;
    static inline const std::string FILE_EXTENTION = ".res";

    // A missing or unreadable file raises engine::Exception; every other failure gives nothing.
    static std::optional<PackEntries> ProcessDecryption(const std::string& path,
                                                        const std::string& passPhrase);
    static std::optional<PackEntries> ProcessDecryptionBytes(const std::string& bytes,
                                                             const std::string& passPhrase);
    // Deciphers the whole pack; raises on a short pack, a wrong pass phrase (bad padding) or damage.
    static std::string DecryptData(const std::string& pack, const std::string& passPhrase);
    // Raises on a damaged archive or two entries with the same key.
    static PackEntries UnzipData(const std::string& archive);
};

}  // namespace Zt::Test
