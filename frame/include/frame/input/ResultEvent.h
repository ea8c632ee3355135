// A multicast event whose handlers return a value. Like engine::Event: handlers are added and removed by the
// id Add returns, and Invoke calls the handlers present when it starts, in order of adding, skipping any that
// an earlier handler removed. Invoke gives the last called handler's result, or R{} when none ran.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zt::Util {

template <class R, class... Args>
class ResultEvent {
  public:
    using Handler = std::function<R(Args...)>;

    int Add(Handler h) {
        int id = ++nextId_;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(h))});
        return id;
    }
    // Removing an id that is not there does nothing.
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
        }
    }
    bool Contains(int id) const {
        for (const auto& h : handlers_)
            if (h.first == id) return true;
        return false;
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    R Invoke(Args... args) const {
        auto snapshot = handlers_;
        R result{};
        for (auto& [id, h] : snapshot) {
            if (!Contains(id)) continue;
            result = (*h)(args...);
        }
        return result;
    }

  private:
    int nextId_ = 0;
    std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
};

}  // namespace Zt::Util
