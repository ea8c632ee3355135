#pragma once

#include <stdexcept>
#include <string>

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
