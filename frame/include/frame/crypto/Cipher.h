// The raw cipher primitives of the local save files, on OpenSSL 3 EVP. Every failure (a wrong key, damaged
// data, bad padding) raises CipherError; nothing here logs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace frame::crypto {

class CipherError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

// AES-256 with PKCS#7 padding. `key` is 32 bytes; `iv` is 16 bytes.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
// AES-128 in CBC mode with PKCS#7 padding; `key` and `iv` are 16 bytes.
std::string Aes128CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
std::string AesEcbEncrypt(std::string_view key, std::string_view plain);
std::string AesEcbDecrypt(std::string_view key, std::string_view cipher);

// PBKDF2 with HMAC-SHA1.
std::string Pbkdf2HmacSha1(std::string_view passphrase, std::string_view salt, int iterations,
                           std::size_t length);

// The raw 16-byte MD5 digest, and the same as lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string ToHex(std::string_view bytes, bool upper = false);

// Bytes from the system's cryptographic generator.
std::string RandomBytes(std::size_t count);

}  // namespace frame::crypto
