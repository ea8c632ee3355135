// Shared by the local stand-ins: recording a call and answering it a few frames later while the stand-in
// still exists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceLog.h"

namespace engine {

class LocalService {
  public:
    explicit LocalService(std::string service) : service_(std::move(service)) {}
    virtual ~LocalService() = default;
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Frames between a call and its reply.
    int replyFrames = 1;

  protected:
    // Keys and tokens go to the log only as whether they are set.
    static std::string Masked(const std::string& secret) { return secret.empty() ? "(not set)" : "(set)"; }
    void Record(const std::string& method, std::vector<std::string> args = {}) const {
        ServiceLog::Record(service_, method, std::move(args));
    }
    void Later(std::function<void()> fn) const {
        std::weak_ptr<bool> alive = alive_;
        ServiceScheduler::After(replyFrames, [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        });
    }

  private:
    std::string service_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
