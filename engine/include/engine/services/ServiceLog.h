// Every call the game makes to a platform service stand-in, in order, for tests and the host's transcript.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

struct ServiceCall {
    std::string service;  // "ads", "store", "native", "analytics", "attribution", "social", "device"
    std::string method;
    std::vector<std::string> args;
    int frame = 0;
    // "ads.ShowRewarded(DoubleCoins)"
    std::string ToString() const;
};

class ServiceLog {
  public:
    static void Record(const std::string& service, const std::string& method, std::vector<std::string> args);
    static const std::vector<ServiceCall>& calls();
    // The calls of one service, as text.
    static std::vector<std::string> Lines(const std::string& service = {});
    static bool Contains(const std::string& line);
    static void Print(std::ostream& out);
    static void Clear();
    // Also hands each call on as it is made, while the connection lasts (the host prints them as they come).
    static Connection Watch(std::function<void(const ServiceCall&)> watcher);
};

// Runs the stand-ins' replies a number of frames later, in the frame's AfterUpdate part, as a vendor SDK
// answers on a later frame.
class ServiceScheduler {
  public:
    static void After(int frames, std::function<void()> fn);
    static std::size_t pending();
    static void RunDue();
    static void Clear();
};

}  // namespace engine
