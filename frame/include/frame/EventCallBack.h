// A callback of the typed event hub. Copies share one function object and compare equal; two callbacks made
// separately differ even from the same function, so a listener keeps the callback it added to remove it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

template <class... A>
class EventCallBack {
  public:
    EventCallBack() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, A...> &&
                                                !std::is_same_v<std::decay_t<F>, EventCallBack>>>
    EventCallBack(F&& fn) : fn_(std::make_shared<std::function<void(A...)>>(std::forward<F>(fn))) {}

    void operator()(A... args) const {
        if (fn_ && *fn_) (*fn_)(args...);
    }
    explicit operator bool() const { return fn_ && *fn_; }
    bool operator==(const EventCallBack& o) const { return fn_ == o.fn_; }

  private:
    std::shared_ptr<std::function<void(A...)>> fn_;
};
