// A routine of the game's own scheduler (Zt::Framework::RoutineScheduler, stepped by the main-thread queue).
// It yields only what that scheduler understands:
//   co_yield nullptr;            the next frame (as 1)
//   co_yield 3;                  three frames
//   co_yield 0.5f;               half a second of game time
//   co_yield WaitForNode{node};  until another node has finished (its shared or plain pointer works too)
//   co_yield bundleRequest;      an asset-bundle load request: logged, waits for nothing
// Anything else does not compile: the engine's waits (engine::WaitForSeconds, ...), a bool, a double, another
// routine or an async operation belong to routines started on a component (engine::Routine), where a number
// waits one frame. Keeping the two types apart keeps `co_yield 3` from meaning two things.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {
class AssetBundleCreateRequest;
}

namespace Zt::Framework {

class RoutineNode;

// What a routine yields to wait until another node has finished. Not an aggregate on purpose: g++ 12
// destroys an aggregate-initialised temporary in a co_yield twice.
struct WaitForNode {
    explicit WaitForNode(std::shared_ptr<RoutineNode> n) : node(std::move(n)) {}
    std::shared_ptr<RoutineNode> node;
};

// The values a scheduler routine may yield.
template <class T>
concept SchedulerWait =
    std::same_as<T, std::nullptr_t> ||(std::integral<T> && !std::same_as<T, bool>) ||
    std::same_as<T, float> || std::same_as<T, WaitForNode> || std::same_as<T, std::shared_ptr<RoutineNode>> ||
    std::same_as<T, RoutineNode*> || std::same_as<T, std::shared_ptr<engine::AssetBundleCreateRequest>>;

class SchedulerRoutine {
  public:
    // Frames, seconds, a node (shared, or plain and checked against the list), or a bundle request.
    using Yield = std::variant<int, float, WaitForNode, RoutineNode*,
                               std::shared_ptr<engine::AssetBundleCreateRequest>>;

    struct promise_type {
        Yield current{1};
        std::exception_ptr error;

        SchedulerRoutine get_return_object() {
            return SchedulerRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class U>
        requires SchedulerWait<std::remove_cvref_t<U>> std::suspend_always yield_value(U&& v) {
            using D = std::remove_cvref_t<U>;
            if constexpr (std::is_same_v<D, std::nullptr_t>)
                current = 1;
            else if constexpr (std::is_integral_v<D>)
                current = static_cast<int>(v);
            else if constexpr (std::is_same_v<D, std::shared_ptr<RoutineNode>>)
                current = WaitForNode(std::forward<U>(v));
            else
                current = std::forward<U>(v);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    SchedulerRoutine() = default;
    explicit SchedulerRoutine(Handle h) : h_(h) {}
    SchedulerRoutine(SchedulerRoutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    SchedulerRoutine& operator=(SchedulerRoutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    SchedulerRoutine(const SchedulerRoutine&) = delete;
    SchedulerRoutine& operator=(const SchedulerRoutine&) = delete;
    ~SchedulerRoutine() {
        if (h_) h_.destroy();
    }

    // Runs the body to its next yield. False when the body has ended; a failure of the body is rethrown here.
    bool MoveNext() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
        return !h_.done();
    }
    bool Valid() const { return static_cast<bool>(h_); }
    Yield& Current() { return h_.promise().current; }

  private:
    Handle h_;
};

}  // namespace Zt::Framework
