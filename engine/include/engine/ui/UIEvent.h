// A listener list for widget events: listeners are added, removed by id, or removed all at once.
#pragma once

#include "engine/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = typename Event<Args...>::Handler;
    int AddListener(Listener fn) { return event_.Add(std::move(fn)); }
    void RemoveListener(int id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    int GetListenerCount() const { return static_cast<int>(event_.size()); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

  private:
    Event<Args...> event_;
};

}  // namespace engine
