// String channels with zero to three typed arguments. A channel takes the signature of its first listener;
// a listener or broadcast of another signature throws. Cleanup (run at every single-mode scene load) drops
// every channel not marked permanent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Connection.h"
#include "engine/Object.h"

namespace engine {

namespace detail {
struct MessengerChannel;
// The stored form of an argument type: no references or const, and text as std::string.
template <class T>
struct MessageArg {
    using type = std::remove_cvref_t<T>;
};
template <>
struct MessageArg<const char*> {
    using type = std::string;
};
template <>
struct MessageArg<char*> {
    using type = std::string;
};
template <std::size_t N>
struct MessageArg<char[N]> {
    using type = std::string;
};
template <std::size_t N>
struct MessageArg<const char[N]> {
    using type = std::string;
};
template <class T>
using MessageArgT = typename MessageArg<std::remove_cvref_t<T>>::type;

// The parameter list of a callable (lambda, function pointer, std::function).
template <class F>
struct CallableArgs : CallableArgs<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableArgs<R (*)(A...)> {
    template <template <class...> class Out>
    using apply = Out<A...>;
};
template <class R, class... A>
struct CallableArgs<R(A...)> : CallableArgs<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) const> : CallableArgs<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...)> : CallableArgs<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) const noexcept> : CallableArgs<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) noexcept> : CallableArgs<R (*)(A...)> {};

template <class... A>
struct Signature {
    static std::type_index id() { return typeid(void (*)(A...)); }
    static std::string text();
};

std::string MessageTypeName(const std::type_info& t);

template <class... A>
std::string Signature<A...>::text() {
    std::string s = "(";
    bool first = true;
    ((s += (first ? "" : ", ") + MessageTypeName(typeid(A)), first = false), ...);
    return s + ")";
}
}  // namespace detail

class Messenger {
  public:
    // Adds a listener; the arguments are those of the callable (at most three). Returns the id that
    // RemoveListener takes.
    template <class F>
    static int AddListener(const std::string& channel, F&& callback) {
        using Args = typename detail::CallableArgs<std::remove_cvref_t<F>>::template apply<ArgList>;
        return Args::Add(channel, std::forward<F>(callback));
    }
    // Removing an id that is not there does nothing.
    static void RemoveListener(const std::string& channel, int id);
    // As AddListener, but the listener stays only while the returned connection does.
    template <class F>
    static Connection Listen(const std::string& channel, F&& callback) {
        int id = AddListener(channel, std::forward<F>(callback));
        return ConnectionOf(channel, id);
    }

    // Calls every listener of the channel present when the broadcast starts; one removed meanwhile is
    // skipped, one added meanwhile waits for the next broadcast. Nothing happens on a channel nobody
    // listens to.
    template <class... A>
    static void Broadcast(const std::string& channel, A&&... args) {
        Send<detail::MessageArgT<A>...>(channel, std::forward<A>(args)...);
    }

    // The channel's listeners survive Cleanup.
    static void MarkAsPermanent(const std::string& channel);
    // Drops every channel not marked permanent.
    static void Cleanup();

    static bool HasListeners(const std::string& channel);
    static int ListenerCount(const std::string& channel);

  private:
    template <class... A>
    struct ArgList {
        static_assert(sizeof...(A) <= 3, "a message carries at most three arguments");
        template <class F>
        static int Add(const std::string& channel, F&& f) {
            using Fn = std::function<void(detail::MessageArgT<A>...)>;
            auto fn = std::make_shared<Fn>(std::forward<F>(f));
            using Sig = detail::Signature<detail::MessageArgT<A>...>;
            return AddErased(channel, Sig::id(), &Sig::text, std::move(fn));
        }
    };

    // The signature's text is only built for an error.
    using SignatureText = std::string (*)();

    // A broadcast in progress on one channel: the listeners present at its start, by index. A listener
    // removed meanwhile reads as null; the channel keeps its list in place until its last broadcast ends.
    class Pass {
      public:
        Pass(const std::string& channel, std::type_index sig, SignatureText text);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        std::size_t size() const { return count_; }
        void* at(std::size_t i) const;

      private:
        detail::MessengerChannel* channel_ = nullptr;
        std::size_t count_ = 0;
    };

    template <class... A>
    static void Send(const std::string& channel, A... args) {
        static_assert(sizeof...(A) <= 3, "a message carries at most three arguments");
        using Sig = detail::Signature<A...>;
        Pass pass(channel, Sig::id(), &Sig::text);
        for (std::size_t i = 0; i < pass.size(); ++i)
            if (void* fn = pass.at(i)) (*static_cast<std::function<void(A...)>*>(fn))(args...);
    }

    static int AddErased(const std::string& channel, std::type_index sig, SignatureText sigText,
                         std::shared_ptr<void> fn);
    static bool StillListening(const std::string& channel, int id);
    struct ListenerLink;
    static Connection ConnectionOf(const std::string& channel, int id);
};

}  // namespace engine
