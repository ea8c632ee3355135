// A multicast event. Add returns the handler's connection; the handler stays while the connection does.
// Invoke calls the handlers present when it starts, in order of adding, skipping any removed meanwhile, so
// handlers may add or remove others (or themselves) while it runs. A copy of an event starts without
// handlers: they belong to the original.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Connection.h"

namespace engine {

namespace detail {

// The handler records of an event, shared with the connections that point into them.
template <class Fn>
class HandlerList {
  public:
    struct Slot;
    struct Slots {
        std::vector<std::shared_ptr<Slot>> items;
    };
    struct Slot : ConnectionLink {
        explicit Slot(Fn f, std::weak_ptr<Slots> l) : fn(std::move(f)), list(std::move(l)) {}
        Fn fn;
        std::weak_ptr<Slots> list;

      protected:
        void OnDisconnect() override {
            auto l = list.lock();
            if (!l) return;
            auto& v = l->items;
            auto it = std::find_if(v.begin(), v.end(), [this](const auto& s) { return s.get() == this; });
            if (it != v.end()) v.erase(it);
        }
    };

    HandlerList() = default;
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }
    HandlerList(HandlerList&& o) noexcept : slots_(std::move(o.slots_)) {}
    HandlerList& operator=(HandlerList&& o) noexcept {
        if (this != &o) {
            Clear();
            slots_ = std::move(o.slots_);
        }
        return *this;
    }
    ~HandlerList() { Clear(); }

    Connection Add(Fn fn) {
        if (!slots_) slots_ = std::make_shared<Slots>();
        auto slot = std::make_shared<Slot>(std::move(fn), slots_);
        slots_->items.push_back(slot);
        return Connection(std::move(slot));
    }
    // Every handler goes; their connections turn disconnected.
    void Clear() {
        if (!slots_) return;
        auto taken = std::move(slots_->items);
        slots_->items.clear();
        for (auto& s : taken) s->Orphan();
    }
    std::size_t size() const { return slots_ ? slots_->items.size() : 0; }
    bool empty() const { return size() == 0; }
    // The handlers present now; each is still checked with Connected() right before it runs.
    std::vector<std::shared_ptr<Slot>> Snapshot() const {
        return slots_ ? slots_->items : std::vector<std::shared_ptr<Slot>>{};
    }

  private:
    std::shared_ptr<Slots> slots_;  // made by the first Add
};

}  // namespace detail

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Connection Add(Handler h) { return handlers_.Add(std::move(h)); }
    void Clear() { handlers_.Clear(); }
    std::size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    // Touches nothing of the event after taking the snapshot: a handler may destroy the event's owner.
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        for (auto& slot : handlers_.Snapshot())
            if (slot->Connected()) slot->fn(args...);
    }

  private:
    detail::HandlerList<Handler> handlers_;
};

}  // namespace engine
