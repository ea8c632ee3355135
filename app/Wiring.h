// The composition root: the host builds one set of services (every lower library's hooks and the host's own
// listeners) and installs it once; the handle takes all of it back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Transcript.h"
#include "config/ConfigHooks.h"
#include "data/DataHooks.h"
#include "frame/FrameHooks.h"
#include "game/GameHooks.h"

namespace host {

struct Services {
    FrameHooks frame;
    Zt::Data::ConfigHooks config;
    tarnix::DataHooks data;
    GameHooks game;
    // Listeners of the host: each attaches when the set is installed and gives back what detaches it.
    std::vector<std::function<std::function<void()>()>> listeners;

    // The names of the hooks the game needs that are empty in this set.
    std::vector<std::string> Unfilled() const;
};

// The start-up road's part: the boot hooks, the core's factories, the configuration's hooks. With a
// transcript, every notification, every platform service call and the table report are printed too.
void AddStartupServices(Services& services, Transcript* transcript);
// The game's part: the resource loader, the splash's services, the data model's hooks, the mediators.
void AddGameServices(Services& services);
// The field loader behind the level starts, and the range demo when a range level is set.
void AddFieldServices(Services& services);
// The target level `--range-level` loads for the range demo; 0 for none.
int& RangeLevel();
// The script of a range demo run: the login, then time for the field load, the round and the shot.
const char* RangeScript();
// Both parts.
Services BuildServices(Transcript* transcript);

// The installed set. Destroying it (or Uninstall) puts every hook back to empty and detaches the listeners;
// the state of a run is the engine's reset's (engine::Application::Reset).
class [[nodiscard]] Wiring {
  public:
    // Installs `services` in place of whatever was installed; each hook the game needs that is empty is
    // logged as an error naming it.
    static Wiring Install(Services services);

    Wiring(Wiring&& other) noexcept;
    Wiring& operator=(Wiring&& other) noexcept;
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();

    void Uninstall();
    bool installed() const { return installed_; }
    // The hooks that were empty at installation.
    const std::vector<std::string>& unfilled() const { return unfilled_; }

  private:
    Wiring() = default;
    bool installed_ = false;
    std::vector<std::function<void()>> detach_;
    std::vector<std::string> unfilled_;
};

}  // namespace host
