// The local text cipher: AES-256 CBC with PKCS#7 under a key derived with PBKDF2-HMAC-SHA1 (1000 rounds) from
// a pass phrase and the install salt. Output: Base64 of [IV length, 4 bytes little-endian][IV][cipher text].
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/crypto/Cipher.h"

class Crypto {
  public:
    static constexpr int Iterations = 1000;
    static constexpr std::size_t KeySize = 32;

    // Raise frame::util::ArgumentNullError for an empty argument, frame::crypto::CipherError for bad data.
    static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

    // A 4-byte little-endian length, then that many bytes, read from `data` at `pos` (advanced past them).
    static std::string ReadByteArray(std::string_view data, std::size_t& pos);

    // The salt every later call uses.
    static const std::string& salt();
    static void setSalt(std::string bytes);

    // How many keys were derived so far: one per pass phrase and salt, as the key is kept for the run.
    static std::uint64_t keyDerivations();
    // Back to the settings' initial salt and no kept key (tests, engine resets).
    static void ResetForTest();

  private:
    static const std::string& Key(std::string_view sharedSecret);
};
