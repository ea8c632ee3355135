// Files as data nodes: the YAML reading and writing that blueprint, scene and animation files share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ComponentTypes.h"

namespace engine::data_text {

// A file larger than this is refused unread; the largest layout file is about a dozen kilobytes.
inline constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
// Aliases copy what they name, so a few lines can stand for billions of nodes; a document may expand to this
// many (the largest layout file has under two thousand).
inline constexpr std::size_t kMaxNodes = 250'000;
// Nesting after alias expansion (layout files nest under twenty levels); an alias chain nests one level a
// line, and an alias inside its own anchor without end.
inline constexpr int kMaxDepth = 256;

// Parses a document; on a syntax error, or a document past the limits above, returns false with the line and
// the message.
bool Parse(std::string_view text, DataNode& out, int& errorLine, std::string& error);
std::string Write(const DataNode& n);
// The message for a file of `bytes` past kMaxFileBytes.
std::string TooLarge(std::uintmax_t bytes);

}  // namespace engine::data_text
