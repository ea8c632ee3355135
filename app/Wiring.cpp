/*
 * Gathers the host's hooks into one Services value and puts them into the global hook tables for
 * as long as a Wiring lives. Install moves the tables in and then attaches the listeners;
 * Uninstall, also run by the destructor, undoes this and leaves default hooks, not those that were
 * there before.
 */
#include "Wiring.h"

#include <utility>

#include "engine/Debug.h"

namespace host {

std::vector<std::string> Services::Unfilled() const {
    std::vector<std::string> out = frame.Unfilled();
    for (auto& n : config.Unfilled()) out.push_back(std::move(n));
    for (auto& n : data.Unfilled()) out.push_back(std::move(n));
    for (auto& n : game.Unfilled()) out.push_back("game." + std::move(n));
    return out;
}

Services BuildServices(Transcript* transcript) {
    Services s;
    AddStartupServices(s, transcript);
    AddGameServices(s);
    AddFieldServices(s);
    return s;
}

Wiring Wiring::Install(Services services) {
    Wiring w;
    // Has to be read before the moves below empty the tables. An unfilled hook is logged as an
    // error but does not stop the installation.
    w.unfilled_ = services.Unfilled();
    for (const auto& name : w.unfilled_) engine::Debug::LogError("host: the hook " + name + " is not filled");
    FrameHooks::Get() = std::move(services.frame);
    Zt::Data::ConfigHooks::Get() = std::move(services.config);
    tarnix::DataHooks::Get() = std::move(services.data);
    GameHooks::Get() = std::move(services.game);
    GameHooks::Installed() = true;
    w.installed_ = true;
    // Attached last, so a listener can already reach the hooks. One that returns an empty function
    // has nothing to undo.
    for (auto& attach : services.listeners)
        if (auto detach = attach()) w.detach_.push_back(std::move(detach));
    return w;
}

// Clearing the source's flag keeps its destructor from removing the hooks this object now answers
// for.
Wiring::Wiring(Wiring&& other) noexcept
    : installed_(std::exchange(other.installed_, false)),
      detach_(std::move(other.detach_)),
      unfilled_(std::move(other.unfilled_)) {}

Wiring& Wiring::operator=(Wiring&& other) noexcept {
    if (this != &other) {
        Uninstall();
        installed_ = std::exchange(other.installed_, false);
        detach_ = std::move(other.detach_);
        unfilled_ = std::move(other.unfilled_);
    }
    return *this;
}

Wiring::~Wiring() {
    Uninstall();
}

void Wiring::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    // Listeners first, in the reverse order of attachment, while the hooks they may reach are still there.
    for (auto it = detach_.rbegin(); it != detach_.rend(); ++it) (*it)();
    detach_.clear();
    FrameHooks::Get() = FrameHooks{};
    Zt::Data::ConfigHooks::Get() = Zt::Data::ConfigHooks{};
    tarnix::DataHooks::Get() = tarnix::DataHooks{};
    GameHooks::Installed() = false;
    GameHooks::Get() = GameHooks{};
}

}  // namespace host
