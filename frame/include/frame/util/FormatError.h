#pragma once

#include <stdexcept>

namespace frame::util {

// A text that is not a number in the current number culture.
class FormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace frame::util
