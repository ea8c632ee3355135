/*
 * Keeps a server clock correction and builds timestamps, object ids and short money texts.
 * SyncTime stores the difference between server and device time in one atomic; timestamp adds it
 * on each call, and NewObjectId takes its leading bytes from timestamp, so ids follow the
 * corrected time too. GetString and GetDouble turn money into text with a unit letter and back,
 * through two tables that must agree on letters and powers of ten.
 */
#include "frame/util/TarnixUtils.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <random>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/HttpRequest.h"
#include "frame/util/Clock.h"
#include "frame/util/IsoTime.h"
#include "frame/util/NumberCulture.h"

namespace tarnix {

// Server time minus device time, in microseconds; positive when the device runs behind. Zero means
// no correction.
std::atomic<std::int64_t> Utils::_serverlocalTimeSpan{0};

namespace {
using Micros = std::chrono::microseconds;

Micros NowSinceEpoch() {
    return std::chrono::duration_cast<Micros>(frame::util::Clock::utcNow().time_since_epoch());
}

// The larger units are single-precision powers of ten widened to double, as the game has always used them.
struct Unit {
    double below;  // money below this takes the unit
    double scale;
    const char* suffix;
};
// Limits ascend: GetString takes the first row whose limit lies above the money, so a row out of
// order would hide others. 2,500,000 passes the 1e6 row and takes the 1e9 one: times 1e-6 it is
// 2.5, shown with M.
constexpr Unit kUnits[] = {
    {1e6, 0.001, "K"},
    {1e9, 1e-6, "M"},
    {static_cast<double>(1e12f), 1e-9, "B"},
    {static_cast<double>(1e15f), 1e-12, "T"},
    {static_cast<double>(1e18f), 1e-15, "P"},
    {static_cast<double>(1e21f), 1e-18, "E"},
    {static_cast<double>(1e24f), 1e-21, "Z"},
};

struct Multiplier {
    char letter;
    double value;
};
constexpr Multiplier kMultipliers[] = {
    {'K', 1e3},
    {'M', 1e6},
    {'B', 1e9},
    {'T', static_cast<double>(1e12f)},
    {'P', static_cast<double>(1e15f)},
    {'E', static_cast<double>(1e18f)},
    {'Z', static_cast<double>(1e21f)},
    {'Y', static_cast<double>(1e24f)},
};

// Ceiling of the value narrowed to a float, as an int; saturates outside the int range instead of wrapping.
std::int32_t CeilToIntSaturating(double money) {
    // Must come before the narrowing: a double beyond float's range has no defined float value.
    if (money <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    // Narrowing first drops a tiny excess: 5.00000001 becomes 5.0f and gives 5, where the ceiling
    // of the double would be 6.
    float f = static_cast<float>(money);
    double c = std::ceil(static_cast<double>(f));
    if (c >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (c <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(c);
}

void PutBigEndian(std::uint8_t* out, std::uint32_t v) {
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}

// One generator for all ids, seeded once from the system's entropy: generators made afresh per call from the
// tick count repeated their numbers within one tick.
std::int32_t IdRandom() {
    static std::mutex mutex;
    static std::mt19937 gen = [] {
        std::random_device device;
        // The two clock halves add variation where random_device is deterministic, as the standard
        // allows.
        auto t =
            static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{
            device(), device(), device(), device(), static_cast<unsigned>(t), static_cast<unsigned>(t >> 32)};
        return std::mt19937(seq);
    }();
    static std::uniform_int_distribution<std::int32_t> dist(0, 2147483646);
    std::lock_guard lock(mutex);
    return dist(gen);
}
}  // namespace

std::int64_t Utils::timestamp() {
    Micros total = NowSinceEpoch() - _dt19700101.time_since_epoch() + Micros{_serverlocalTimeSpan.load()};
    return std::chrono::duration_cast<std::chrono::seconds>(total).count();
}

void Utils::SyncTime(std::string_view serverTimeISO8601) {
    auto server = frame::util::ParseIsoDateTime(serverTimeISO8601);
    if (!server) {
        engine::Debug::LogError("Cant parse serverTimeISO8601: " + engine::AnswerForLog(serverTimeISO8601));
        return;
    }
    Micros span = server->time_since_epoch() - NowSinceEpoch();
    // Differences strictly inside five seconds leave the stored span as it was; exactly five
    // seconds is stored.
    if (span > Micros{-5'000'000} && span < Micros{5'000'000}) return;
    _serverlocalTimeSpan.store(span.count());
}

std::chrono::microseconds Utils::serverLocalTimeSpan() {
    return Micros{_serverlocalTimeSpan.load()};
}
void Utils::ClearServerCorrection() {
    _serverlocalTimeSpan.store(0);
}

std::string Utils::NewObjectId() {
    std::uint8_t bytes[12];
    // Seconds come first, most significant byte first, so ids sort by second as text while the
    // count fits 32 bits. Ids from one second differ just in their random parts, whose top bit is
    // 0 because IdRandom is never negative.
    PutBigEndian(bytes, static_cast<std::uint32_t>(static_cast<std::uint64_t>(timestamp())));
    PutBigEndian(bytes + 4, static_cast<std::uint32_t>(IdRandom()));
    PutBigEndian(bytes + 8, static_cast<std::uint32_t>(IdRandom()));
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    id.reserve(24);
    for (std::uint8_t b : bytes) {
        id += hex[b >> 4];
        id += hex[b & 0xF];
    }
    return id;
}

const std::string& Utils::streamingAssetsPath() {
    return engine::Application::persistentDataPath();
}

std::string Utils::GetString(double money) {
    if (money < 1000.0) {
        // Held in 64 bits so that -whole is defined for the saturated minimum, -2147483648. A
        // money of -0.5 rounds up to 0 and shows no sign.
        std::int64_t whole = CeilToIntSaturating(money);
        if (whole < 0) return frame::util::NumberCulture::Current().negativeSign + std::to_string(-whole);
        return std::to_string(whole);
    }
    for (const Unit& u : kUnits)
        if (money < u.below) return frame::util::NumberCulture::FormatFixed(money * u.scale, 2) + u.suffix;
    return frame::util::NumberCulture::FormatFixed(money * 1e-24, 2) + "Y";
}

// Letters match case-sensitively: "1.5K" becomes 1.5 times 1e3, or 1500, while text without a
// table letter is parsed whole.
double Utils::GetDouble(std::string_view money) {
    for (const Multiplier& m : kMultipliers) {
        if (money.find(m.letter) == std::string_view::npos) continue;
        // The letter is taken to be the last character, wherever it stood.
        std::string_view number = money.substr(0, money.size() - 1);
        return frame::util::NumberCulture::ParseDouble(number) * m.value;
    }
    return frame::util::NumberCulture::ParseDouble(money);
}

}  // namespace tarnix
