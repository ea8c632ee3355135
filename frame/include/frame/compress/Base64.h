// Standard Base64 with padding (OpenSSL EVP).
#pragma once

#include <string>
#include <string_view>

namespace Zt::Util {

std::string Base64Encode(std::string_view bytes);
// Raises engine::Exception for text that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace Zt::Util
