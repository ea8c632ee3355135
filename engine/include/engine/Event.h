// A multicast event: handlers are added and removed by the id Add returns; Invoke calls the handlers
// present when it starts, in order of adding, so handlers may add or remove others while it runs.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        int id = ++nextId_;
        handlers_->push_back({id, std::make_shared<Handler>(std::move(h))});
        return id;
    }
    // Removing an id that is not there does nothing.
    void Remove(int id) {
        auto& hs = *handlers_;
        for (auto it = hs.begin(); it != hs.end(); ++it) {
            if (it->first == id) {
                hs.erase(it);
                return;
            }
        }
    }
    bool Contains(int id) const {
        for (const auto& h : *handlers_)
            if (h.first == id) return true;
        return false;
    }
    void Clear() { handlers_->clear(); }
    std::size_t size() const { return handlers_->size(); }
    bool empty() const { return handlers_->empty(); }

    void Invoke(Args... args) const {
        auto snapshot = *handlers_;
        for (auto& [id, h] : snapshot) {
            if (!Contains(id)) continue;  // removed by an earlier handler of this call
            (*h)(args...);
        }
    }

  private:
    int nextId_ = 0;
    std::shared_ptr<std::vector<std::pair<int, std::shared_ptr<Handler>>>> handlers_ =
        std::make_shared<std::vector<std::pair<int, std::shared_ptr<Handler>>>>();
};

}  // namespace engine
