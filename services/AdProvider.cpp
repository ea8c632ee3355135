/*
 * Gives ad states their printable names and keeps a table of handlers by name, which RegisterEvent
 * fills and InvokeEvent calls.
 */
#include "services/AdProvider.h"

#include <string>
#include <vector>

namespace tarnix {

const char* AdStateName(AdState s) {
    switch (s) {
        case AdState::Nil:
            return "Nil";
        case AdState::Request:
            return "Request";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Shown:
            return "Shown";
        case AdState::Hide:
            return "Hide";
        case AdState::Failure:
            return "Failure";
        case AdState::Close:
            return "Close";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Nil";
}

void AdProvider::RegisterEvent(const std::string& funcName, EventHandler handler) {
    // Registering a name again replaces its handler.
    events_[funcName] = std::move(handler);
}

void AdProvider::InvokeEvent(const std::string& funcName, const std::vector<std::string>& strArgs) {
    auto it = events_.find(funcName);
    // A name without a handler is ignored.
    if (it != events_.end()) it->second(strArgs);
}

}  // namespace tarnix
