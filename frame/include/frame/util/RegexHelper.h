// Text checks.
#pragma once

#include <string_view>

namespace Zt::Util {

class RegexHelper {
  public:
    // Only ASCII digits; one final line feed is allowed, as the end anchor of the pattern "^[0-9]*$" allows
    // it.
    static bool isWholeNumber(std::string_view text) {
        if (text.empty()) return false;
        if (text.back() == '\n') text.remove_suffix(1);
        for (char c : text)
            if (c < '0' || c > '9') return false;
        return true;
    }
};

}  // namespace Zt::Util
