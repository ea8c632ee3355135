// The game clock with the server correction, coin texts, object ids and list shuffling.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace tarnix {

class Utils {
  public:
    // Whole seconds since 1970-01-01 UTC by the phone clock plus the server correction, cut toward zero.
    // 64 bits, so it runs past 2038.
    static std::int64_t timestamp();

    // Takes the server's time; a difference of less than 5 seconds either way keeps the phone clock.
    static void SyncTime(std::string_view serverTimeISO8601);
    // The server clock minus the phone clock.
    static std::chrono::microseconds serverLocalTimeSpan();
    // Back to no correction (a fresh run).
    static void ClearServerCorrection();

    // 24 lower-case hex digits: the timestamp's low 32 bits, then two random 31-bit numbers, each most
    // significant byte first.
    static std::string NewObjectId();

    // Shuffles in place from the engine's random source and returns the same list.
    template <class T>
    static std::vector<T>& RandomSortList(std::vector<T>& list) {
        return RandomSortList(list, [](int lo, int hi) { return engine::Random::Range(lo, hi); });
    }

    // The same shuffle with whole numbers in [lo, hi) drawn by `range`: the game hands its own source.
    template <class T, class Range>
    static std::vector<T>& RandomSortList(std::vector<T>& list, Range&& range) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            int j = range(0, i + 1);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

    // The writable data folder.
    static const std::string& streamingAssetsPath();

    // Numbers, enumerations and texts, also inside optional.
    template <class T>
    static constexpr bool IsSimpleType() {
        using U = std::remove_cv_t<T>;
        if constexpr (IsOptional<U>::value)
            return IsSimpleType<typename U::value_type>();
        else
            return std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string>;
    }

    // Short coin texts: below 1000 a whole number, then two decimals and K, M, B, T, P, E, Z, Y.
    static std::string GetString(double money);
    // Reads a text of GetString back; throws frame::util::FormatError when the number does not parse.
    static double GetDouble(std::string_view money);

  private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    static constexpr std::chrono::sys_seconds _dt19700101{};  // 1970-01-01 00:00:00 UTC
    static std::atomic<std::int64_t> _serverlocalTimeSpan;    // microseconds
};

}  // namespace tarnix
