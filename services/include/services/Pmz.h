// The game's own service client: the player's anonymous user id, the country found through three look-ups in
// turn (repeated every 30 seconds until one succeeds), the game-analytics start, the server clock, numbered
// events with a stored resend list, and batched ad-unit impressions. Replies are handled on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "frame/PersistentSingleton.h"

namespace tarnix {

struct PmzEvent {
    std::string uid;
    std::string ad_id;
    int pf = 0;
    int abtest_id = 0;
    std::string game_ver;
    int evt_code = 0;
    std::string evt_data;
    std::int64_t addtime = 0;
    int pmz_ver = 1;
};

class Pmz : public PersistentSingleton<Pmz> {
  public:
    using Respond = std::function<void(bool accepted)>;
    using Done = std::function<void()>;

    static constexpr int GAME_ID = 2;
    static constexpr int PMZ_VER = 1;
    static constexpr int EVT_SIGNUP = 1, EVT_TICK = 2, EVT_FOCUS_GAIN = 3, EVT_FOCUS_LOSE = 4;
    static constexpr float GEO_INTERVAL = 30.0f;
    static inline const std::string UID_KEY = "PMZ_UID_NEW2";
    static inline const std::string ADID_KEY = "PMZ_ADID";
    static inline const std::string GEO_KEY = "PMZ_GEO";
    static inline const std::string RESEND_EVTS_KEY = "RESEND_EVTS_KEY";
    static inline const std::string ADUNIT_IMPS_KEY = "ADUNIT_IMPS";
    static inline const std::string TICK_KEY = "PMZ_TICK";

    // Starts the country look-up (now and every 30 seconds) and the game analytics, once.
    void Init();
    bool initialized() const { return hasInit; }
    void InitTalkingData();

    std::string UID();
    std::string ADID();
    static int ABTestId();
    static std::string Geo();
    static void setGeo(const std::string& country);
    static bool IsChinese() { return false; }
    bool GeoUpdated() const { return geoUpdated; }

    void RequestGeo();
    void TryGeo1(std::function<void(const std::string&)> onSuccess, Done onFail);
    void TryGeo2(std::function<void(const std::string&)> onSuccess, Done onFail);
    void UpdateGeo(const std::string& country);
    // Two or three letters.
    static bool LooksLikeCountryCode(const std::string& text);

    void RequestDatetime();

    void LogEvent(int evtCode, const std::string& evtData, Respond respond = {});
    void LogEvent(std::int64_t timestamp, int evtCode, const std::string& evtData, Respond respond = {});
    void LogEvent(const PmzEvent& evt, Respond respond = {});
    // The event's query text, every value URL-encoded.
    static std::string EventQuery(const PmzEvent& evt);

    static void PushResendEvt(const PmzEvent& evt);
    bool TryPopResendEvt(PmzEvent& evt);
    void ResendEvent();

    static void LogAdImp(const std::string& adUnit);
    void ReportAdImp();

    static int LastTickTime();
    static void UpdateLastTickTime();

    void OnNetworkStateChanged(int, int) {}
    void InitAdId() {}

    // The numeric code of the running platform, the same in every event.
    static int PlatformCode();

  private:
    PmzEvent Complete(std::int64_t addtime, int evtCode, const std::string& evtData);
    // The event endpoint with the query; empty while the game server is not set.
    static std::string EventUrl(const std::string& query);
    bool hasInit = false;
    bool geoUpdated = false;
};

}  // namespace tarnix
