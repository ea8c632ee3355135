// Stepwise routines as C++20 coroutines. A routine body `co_yield`s the wait it needs:
//   co_yield nullptr;                         next frame
//   co_yield 3;  co_yield 0.5f;               a whole number or a float: one frame (routines of the game's
//                                             own scheduler are a type of their own, where they count)
//   co_yield engine::WaitFrames{3};           three frames
//   co_yield engine::WaitForSeconds{0.5f};    scaled game time (a time scale of 0 freezes it)
//   co_yield engine::WaitForSecondsRealtime{1};
//   co_yield engine::WaitForEndOfFrame{};     after the late updates of this frame
//   co_yield engine::WaitUntil{pred};         polled once per frame
//   co_yield OtherRoutine();                  runs it and waits until it ends
//   co_yield asyncOperation;                  a shared_ptr to an AsyncOperation, until it is done
// Any other value is kept with its type name, for schedulers that check what they were given.
// g++ 12 destroys twice a lambda with by-value captures (or an aggregate) made inside a co_yield operand:
// name such a lambda in a local first, then yield the wait made from it.
#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Object.h"

namespace engine {

class AsyncOperation;
class Routine;

namespace detail {
struct RoutineEntry;
}

// Identifies a started routine, for stopping it. An empty handle stops nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(entry_); }
    bool operator==(const RoutineHandle& o) const { return entry_ == o.entry_; }
    const std::shared_ptr<detail::RoutineEntry>& entry() const { return entry_; }

  private:
    std::shared_ptr<detail::RoutineEntry> entry_;
};

struct WaitFrames {
    int count = 1;
};
// Constructors, so that WaitForSeconds(1.5f) works with every compiler (not only as a C++20 aggregate).
struct WaitForSeconds {
    float seconds = 0;
    constexpr WaitForSeconds() = default;
    constexpr explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds = 0;
    constexpr WaitForSecondsRealtime() = default;
    constexpr explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// Waits that hold more than plain numbers have constructors: g++ 12 destroys an aggregate-initialised
// temporary in a co_yield twice.
struct WaitUntil {
    WaitUntil() = default;
    WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    WaitWhile() = default;
    WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct NestedRoutine {
    std::shared_ptr<Routine> routine;
};
// A value of a type the engine does not know, kept with the type's name. The name is made once per type
// and lives as long as the program.
struct YieldOther {
    std::string_view typeName;
    std::any value;
};

using YieldValue =
    std::variant<std::monostate, int, float, WaitFrames, WaitForSeconds, WaitForSecondsRealtime,
                 WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil, WaitWhile, NestedRoutine, RoutineHandle,
                 std::shared_ptr<AsyncOperation>, YieldOther>;

// The platform's type name of what a routine yielded ("System.Int32", "System.Single", ...).
std::string YieldTypeName(const YieldValue& v);

namespace detail {
template <class T>
const std::string& KeptTypeName() {
    static const std::string name = TypeNameOf<T>();
    return name;
}
template <class T>
struct IsSharedAsyncOp : std::false_type {};
template <class T>
struct IsSharedAsyncOp<std::shared_ptr<T>> : std::is_base_of<AsyncOperation, T> {};
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class U>
        std::suspend_always yield_value(U&& v) {
            using D = std::remove_cvref_t<U>;
            if constexpr (KeptAsOther<U>()) {
                // The same type as the last yield: assign in place, without a new holder.
                if constexpr (std::is_assignable_v<D&, U&&>)
                    if (auto* other = std::get_if<YieldOther>(&current))
                        if (auto* same = std::any_cast<D>(&other->value)) {
                            *same = std::forward<U>(v);
                            return {};
                        }
                current.template emplace<YieldOther>(
                    YieldOther{detail::KeptTypeName<D>(), std::any(std::forward<U>(v))});
            } else {
                current = ToYield(std::forward<U>(v));
            }
            return {};
        }

      private:
        template <class U>
        static constexpr bool KeptAsOther() {
            using D = std::remove_cvref_t<U>;
            return !std::is_same_v<D, std::nullptr_t> && !std::is_same_v<D, std::monostate> &&
                   !std::is_same_v<D, bool> && !std::is_integral_v<D> && !std::is_floating_point_v<D> &&
                   !std::is_same_v<D, Routine> && !detail::IsSharedAsyncOp<D>::value &&
                   !std::is_constructible_v<YieldValue, U&&>;
        }

        template <class U>
        static YieldValue ToYield(U&& v) {
            using D = std::remove_cvref_t<U>;
            if constexpr (std::is_same_v<D, std::nullptr_t> || std::is_same_v<D, std::monostate>) {
                return std::monostate{};
            } else if constexpr (std::is_same_v<D, bool>) {
                return YieldOther{"System.Boolean", std::any(v)};
            } else if constexpr (std::is_integral_v<D>) {
                return static_cast<int>(v);
            } else if constexpr (std::is_floating_point_v<D>) {
                return static_cast<float>(v);
            } else if constexpr (std::is_same_v<D, Routine>) {
                return NestedRoutine{std::make_shared<Routine>(std::move(v))};
            } else if constexpr (detail::IsSharedAsyncOp<D>::value) {
                return std::shared_ptr<AsyncOperation>(v);
            } else if constexpr (std::is_constructible_v<YieldValue, U&&>) {
                return YieldValue(std::forward<U>(v));
            } else {
                return YieldOther{detail::KeptTypeName<D>(), std::any(std::forward<U>(v))};
            }
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Runs the body to its next yield. False when the body has ended; a failure of the body is rethrown here.
    bool MoveNext() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        if (h_.promise().error) {
            auto e = std::exchange(h_.promise().error, nullptr);
            std::rethrow_exception(e);
        }
        return !h_.done();
    }
    bool Done() const { return !h_ || h_.done(); }
    bool Valid() const { return static_cast<bool>(h_); }
    explicit operator bool() const { return Valid(); }
    YieldValue& Current() { return h_.promise().current; }
    const YieldValue& Current() const { return h_.promise().current; }

  private:
    Handle h_;
};

// A routine made from a plain function called once per frame until it returns false.
Routine MakeRoutine(std::function<bool()> step);

}  // namespace engine
