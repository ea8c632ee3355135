// A multicast event whose handlers return a value. Like engine::Event: Add returns the handler's connection,
// and Invoke calls the handlers present when it starts, in order of adding, skipping any removed meanwhile.
// Invoke gives the last called handler's result, or R{} when none ran.
#pragma once

#include <functional>
#include <utility>

#include "engine/Event.h"

namespace Zt::Util {

template <class R, class... Args>
class ResultEvent {
  public:
    using Handler = std::function<R(Args...)>;

    engine::Connection Add(Handler h) { return handlers_.Add(std::move(h)); }
    void Clear() { handlers_.Clear(); }
    std::size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    R Invoke(Args... args) const {
        R result{};
        for (auto& slot : handlers_.Snapshot())
            if (slot->Connected()) result = slot->fn(args...);
        return result;
    }

  private:
    engine::detail::HandlerList<Handler> handlers_;
};

}  // namespace Zt::Util
