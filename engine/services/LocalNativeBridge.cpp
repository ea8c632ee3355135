/*
 * Answers native calls from a table of prepared replies and records each call with its arguments.
 * Static calls and service calls look in the same table, keyed by owner and method, so one
 * SetReply serves both kinds. Messages in the other direction go through Later to SendMessageTo.
 */
#include "engine/services/LocalNativeBridge.h"

#include <cstdlib>

#include "engine/SendMessage.h"

namespace engine {

void LocalNativeBridge::SetReply(const std::string& className, const std::string& method, Reply reply) {
    // Class "A" and method "b" give the key "A#b"; setting it again replaces the earlier reply.
    replies_[className + "#" + method] = std::move(reply);
}

void LocalNativeBridge::SetReply(const std::string& className, const std::string& method, std::string text) {
    SetReply(className, method,
             [text](const std::vector<std::string>&) { return std::optional<std::string>(text); });
}

void LocalNativeBridge::SendToGame(const std::string& objectName, const std::string& method,
                                   const std::string& argument) {
    Later([objectName, method, argument] { SendMessageTo(objectName, method, argument); });
}

std::optional<std::string> LocalNativeBridge::CallStatic(const std::string& className,
                                                         const std::string& method,
                                                         const std::vector<std::string>& args) {
    std::vector<std::string> rec{className, method};
    rec.insert(rec.end(), args.begin(), args.end());
    Record("CallStatic", rec);
    auto it = replies_.find(className + "#" + method);
    // No value means that no reply was set, but a reply function may also return none itself.
    if (it == replies_.end()) return std::nullopt;
    return it->second(args);
}

std::optional<std::string> LocalNativeBridge::CallService(const std::string& service,
                                                          const std::string& method,
                                                          const std::vector<std::string>& args) {
    std::vector<std::string> rec{service, method};
    rec.insert(rec.end(), args.begin(), args.end());
    Record("CallService", rec);
    if (service == "vibrator" && method == "vibrate") {
        // "250" gives 250; no argument, or text that doesn't start with a number, gives 0. The
        // entry is kept even when no reply is set for the call.
        long ms = args.empty() ? 0 : std::strtol(args[0].c_str(), nullptr, 10);
        vibrations_.push_back(ms);
    }
    auto it = replies_.find(service + "#" + method);
    if (it == replies_.end()) return std::nullopt;
    return it->second(args);
}

}  // namespace engine
