/*
 * Converts raw bytes to Base64 text and back through OpenSSL's block functions, for the
 * compressors and the crypto code. Malformed text raises an engine exception.
 */
#include "frame/compress/Base64.h"

#include <openssl/evp.h>

#include <vector>

#include "engine/Object.h"

namespace Zt::Util {

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 5 bytes give 4 * (7 / 3) = 8. The closing
    // zero that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') clean += c;
    // Line breaks and blanks are gone by now, so whole groups of 4 must remain.
    if (clean.size() % 4 != 0)
        throw engine::Exception("FormatException: The input is not a valid Base-64 string");
    std::vector<unsigned char> out(clean.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw engine::Exception("FormatException: The input is not a valid Base-64 string");
    // EVP_DecodeBlock keeps the padding's zero bytes; drop one per "=".
    std::size_t pad = 0;
    // "TWE=" decodes to 3 bytes, one of them padding, so 2 remain.
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
    return std::string(reinterpret_cast<char*>(out.data()), static_cast<std::size_t>(n) - pad);
}

}  // namespace Zt::Util
