// Stream copying with a caller's buffer.
#pragma once

#include <istream>
#include <ostream>
#include <vector>

namespace Zt::Util {

class StreamUtils {
  public:
    // Reads up to the buffer's length and writes what was read until the source is exhausted, then flushes.
    // Null arguments raise "Value cannot be null." naming the argument; a buffer under 128 bytes raises
    // "Buffer is too small".
    static void Copy(std::istream* source, std::ostream* destination, std::vector<char>* buffer);
};

}  // namespace Zt::Util
