// Small helpers used all over the frame: safe callback calls, checks, Unix times and collection helpers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/core/ZtException.h"

namespace Zt::Util {

class Utils {
  public:
    // Calls the callback when it is set; otherwise returns the result type's default (nothing for void).
    template <class R, class... P, class... A>
    static R SafeInvoke(const std::function<R(P...)>& callback, A&&... args) {
        if (!callback) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return callback(std::forward<A>(args)...);
    }

    // Throws when flag is true: the callers pass "this is missing".
    static void Assert(bool flag, std::string_view message) {
        if (flag) throw ZtException("obj is null." + std::string(message));
    }

    // A quick look, not a parse: the text starts with "{" and ends with "}".
    static bool checkJsonFormat(std::string_view text) {
        return !text.empty() && text.front() == '{' && text.back() == '}';
    }

    // Seconds since 1970-01-01 00:00 read as local time, so the Unix time minus the zone's offset. Only
    // differences of these values mean anything.
    static int GetCurrentTimeUnix();
    // The local-time rendering of 1970-01-01 00:00 plus the seconds.
    static std::chrono::local_seconds GetUnixDateTime(std::int64_t seconds);

    // A shallow copy; nothing for nothing.
    template <class T>
    static std::optional<std::vector<T>> CloneArray(const std::vector<T>* array) {
        if (!array) return std::nullopt;
        return std::vector<T>(*array);
    }

    // Same keys and hashing, each value cloned.
    template <class K, class V, class H, class E, class A>
    static std::unordered_map<K, V, H, E, A> DictionaryDeepCopy(
        const std::unordered_map<K, V, H, E, A>& dictionary) {
        std::unordered_map<K, V, H, E, A> copy(dictionary.size(), dictionary.hash_function(),
                                               dictionary.key_eq());
        for (const auto& [key, value] : dictionary) copy.emplace(key, CloneValue(value));
        return copy;
    }

    template <class Seq, class T>
    static void IEnumrableToList(const Seq* sequence, std::vector<T>* list) {
        if (!sequence || !list) return;
        for (const auto& item : *sequence) list->push_back(item);
    }

    template <class T, class Seq>
    static bool inArray(const T& element, const Seq* sequence) {
        if (!sequence) return false;
        for (const auto& item : *sequence)
            if (item == element) return true;
        return false;
    }

    template <class List>
    static void safeClear(List* list) {
        if (list) list->clear();
    }
    template <class List>
    static void safeFree(List* list) {
        if (list) list->clear();
    }
    template <class Dictionary>
    static void saftyFree(Dictionary* dictionary) {
        if (dictionary) dictionary->clear();
    }

  private:
    template <class V>
    static V CloneValue(const V& v) {
        if constexpr (requires {
                          { v.Clone() } -> std::convertible_to<V>;
                      })
            return v.Clone();
        else if constexpr (requires {
                               { v->Clone() } -> std::convertible_to<V>;
                           })
            return v ? V(v->Clone()) : V{};
        else
            return v;
    }
};

}  // namespace Zt::Util
