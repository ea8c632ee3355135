// The native bridge stand-in: records the calls, answers from scripted replies, and can send messages
// back to the game as native code does.
#pragma once

#include <functional>
#include <map>

#include "engine/services/LocalService.h"
#include "engine/services/NativeBridge.h"

namespace engine {

class LocalNativeBridge : public NativeBridge, public LocalService {
  public:
    using Reply = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    LocalNativeBridge() : LocalService("native") {}

    // The answer to a class's method; calls without one return nothing.
    void SetReply(const std::string& className, const std::string& method, Reply reply);
    void SetReply(const std::string& className, const std::string& method, std::string text);
    // A message from native code to a named object's receivers, delivered in a later frame.
    void SendToGame(const std::string& objectName, const std::string& method, const std::string& argument);
    // Milliseconds of every vibration asked of the "vibrator" service.
    const std::vector<long>& vibrations() const { return vibrations_; }

    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& args) override;
    std::optional<std::string> CallService(const std::string& service, const std::string& method,
                                           const std::vector<std::string>& args) override;

  private:
    std::map<std::string, Reply> replies_;
    std::vector<long> vibrations_;
};

}  // namespace engine
