// Calls into the platform's native code by class and method name, and its system services.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class NativeBridge {
  public:
    virtual ~NativeBridge() = default;
    // A static method of a native class; the text it returns, if it returns one.
    virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                  const std::vector<std::string>& args) = 0;
    // A method of a system service ("vibrator" with "vibrate" and a duration in milliseconds).
    virtual std::optional<std::string> CallService(const std::string& service, const std::string& method,
                                                   const std::vector<std::string>& args) = 0;
};

}  // namespace engine
