// A listener list for widget events: each listener stays while the connection AddListener returns does;
// RemoveAllListeners drops them all at once.
#pragma once

#include "engine/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = typename Event<Args...>::Handler;
    Connection AddListener(Listener fn) { return event_.Add(std::move(fn)); }
    void RemoveAllListeners() { event_.Clear(); }
    int GetListenerCount() const { return static_cast<int>(event_.size()); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

  private:
    Event<Args...> event_;
};

}  // namespace engine
