// Argument and format errors of the utilities, shaped like the platform's: a parameter name and a message.
#pragma once

#include <stdexcept>
#include <string>

namespace frame::util {

class ArgumentOutOfRangeError : public std::out_of_range {
  public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

// A text that is not a number in the current number culture.
class FormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace frame::util

namespace frame::util {

// A required argument that was null or empty.
class ArgumentNullError : public std::invalid_argument {
  public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("ArgumentNullException: Value cannot be null. Parameter name: " + paramName),
          paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

}  // namespace frame::util
