// Where the platform services reach out: server addresses and the vendor keys. One place, so the host and the
// tests can point the servers at a local address. The values are never written to a log; Describe says only
// whether each is set.
#pragma once

#include <string>
#include <vector>

namespace tarnix {

struct ServiceSettings {
    // Base of the game server's "pmzse", "geo.php" and "dt".
    std::string gameServer;
    // The two geo-IP services; their path "json" is added.
    std::string geoService1;  // plain HTTP
    std::string geoService2;  // HTTPS
    // Base of the event-report server's "event/".
    std::string eventServer;
    // Default address of the numbered-action requests.
    std::string userCenter;
    // Base of the match-record upload's "records"; unset, a written record stays on the device only.
    std::string recordServer;
    // Seconds a game-service request may take before it counts as failed; a server that never answers must
    // not hold a request (and its resend entry) for ever.
    float requestTimeout = 10.0f;

    std::string adAppKey = "e81c3a07";
    std::string analyticsAppId = "A3F07B19D2E84C5F6B0A9D3E71C2F48B";
    std::string attributionLevelStart = "x4r7hn";
    std::string attributionLevelEnd = "pubvca";
    std::string attributionGameDuration = "qowmzt";

    // "gameServer (set)", "eventServer (not set)", ... one line per setting.
    std::vector<std::string> Describe() const;

    // Joins a base address and a path with one "/" between them; empty when the base is empty.
    static std::string Join(const std::string& base, const std::string& path);

    static ServiceSettings& current();
    // Back to the defaults.
    static void Reset();
};

}  // namespace tarnix
