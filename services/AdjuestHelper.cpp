/*
 * Reports level starts, level ends and play time to the attribution service. LogLevelStart creates
 * the id and start time that LogLevelEnd sends and measures from, so the two run as a pair in that
 * order. OnAppFocus adds up the time in focus in the save file, and the sum is reported once it
 * reaches MaxDuration.
 */
#include "services/AdjuestHelper.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SaveFile.h"
#include "engine/services/PlatformServices.h"
#include "services/ServiceSettings.h"

namespace tarnix {

namespace {
// Writes the most significant byte first, whatever the machine's byte order: 0x01020304 becomes 01
// 02 03 04.
void putBE(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}
// A generator seeded from the clock, as a fresh platform generator is.
std::uint32_t clockSeededNext() {
    auto seed =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() / 1000000);
    std::minstd_rand gen(seed ? seed : 1);
    return static_cast<std::uint32_t>(gen() & 0x7fffffff);
}
}  // namespace

// Seconds for a flag of 1 and milliseconds for any other value: 1700000000 against 1700000000123.
std::int64_t AdjuestHelper::GetTimeStamp(int bflag) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    if (bflag == 1) return std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Four bytes of time in seconds and eight from the generator, two hex digits each, make 24
// characters. The padding keeps the length fixed: a byte of 7 gives 07.
std::string AdjuestHelper::NewObjectId() {
    unsigned char buf[12];
    putBE(buf, static_cast<std::uint32_t>(GetTimeStamp(1)));
    putBE(buf + 4, clockSeededNext());
    putBE(buf + 8, clockSeededNext());
    std::string out;
    for (unsigned char b : buf) out += fmt::format("{:02x}", b);
    return out;
}

void AdjuestHelper::LogLevelStart(int levelId) {
    if (engine::Application::isEditor()) return;
    // Kept until LogLevelEnd, so that both events of one level carry the same id.
    _levelGUID = NewObjectId();
    engine::PlatformServices::attribution().TrackEvent(
        ServiceSettings::current().attributionLevelStart,
        {{"lv_id", std::to_string(levelId)}, {"lv_type", "1"}, {"lv_guid", _levelGUID}});
    _levelStartTime = engine::Time::realtimeSinceStartup();
}

void AdjuestHelper::LogLevelEnd(int levelId, int result) {
    if (engine::Application::isEditor()) return;
    // Whole seconds, rounded down: 61.9 is sent as 61.
    int duration = static_cast<int>(std::floor(engine::Time::realtimeSinceStartup() - _levelStartTime));
    engine::PlatformServices::attribution().TrackEvent(ServiceSettings::current().attributionLevelEnd,
                                                       {{"lv_id", std::to_string(levelId)},
                                                        {"lv_result", std::to_string(result)},
                                                        {"lv_guid", _levelGUID},
                                                        {"lv_duration", std::to_string(duration)}});
    _levelGUID.clear();
}

void AdjuestHelper::LogABTestingGroupId(int groupId) {
    if (engine::Application::isEditor()) return;
    // Set first, so that the group is in place when the zero-duration event goes out.
    engine::PlatformServices::attribution().AddGlobalCallbackParameter("abtesting", std::to_string(groupId));
    LogDuration(0);
}

void AdjuestHelper::OnAppFocus(bool focus) {
    float now = engine::Time::realtimeSinceStartup();
    if (focus) {
        // Restarting the clock here leaves the time in the background out of the sum. Focus gained
        // at 100 s and lost at 160 s adds 60.
        _lastRecordTime = now;
        LogGameDuration(0);
    } else {
        LogGameDuration(now - _lastRecordTime);
        _lastRecordTime = now;
    }
}

void AdjuestHelper::LogGameDuration(float duration) {
    engine::SaveFile store(engine::SaveFile::DefaultPath());
    float total = store.TryLoad<float>(GAME_DURATION_KEY).value_or(0.0f) + duration;
    // With a MaxDuration of 600, a saved 580 plus 30 is reported as 610 and the sum starts again
    // at 0; no remainder is carried over.
    if (total < MaxDuration) {
        store.Store(GAME_DURATION_KEY, total);
    } else {
        LogDuration(total);
        store.Store(GAME_DURATION_KEY, 0.0f);
    }
    // A failed write is logged and goes no further, so it does not interrupt the handling of
    // focus.
    try {
        store.Sync();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void AdjuestHelper::LogDuration(float duration) {
    engine::PlatformServices::attribution().TrackEvent(
        ServiceSettings::current().attributionGameDuration,
        {{"duration", std::to_string(static_cast<long long>(std::nearbyint(duration)))}});
}

}  // namespace tarnix
