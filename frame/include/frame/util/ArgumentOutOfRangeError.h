// An argument outside its range, shaped like the platform's: a parameter name and a message.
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

}  // namespace frame::util
