// The game's own service client, as far as start-up needs it: Init starts it once. The requests it starts
// (country look-up, server time, analytics account) come with the HTTP client.
#pragma once

#include "frame/PersistentSingleton.h"

namespace tarnix {

class Pmz : public PersistentSingleton<Pmz> {
  public:
    // Starts the service once; later calls do nothing.
    void Init();
    bool initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

}  // namespace tarnix
