#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tarnix {

// The login record of the event report.
struct ZtSEventLoginEntity {
    std::string name = "login";
    std::string uid;
    std::string uid_field = "cuid";
    std::string app_name = "Skarnwell";
    std::string phone_platform = "android";
    std::string version;
    std::int64_t created = 0;
};
nlohmann::ordered_json ToJson(const ZtSEventLoginEntity& e);

class ZtSEvent {
  public:
    static inline const std::string PHONE_PLATFORM = "android";
    // The event-report endpoint: "event/" on the event server of the settings.
    static std::string URI();

    static void LogLogin();
    static std::string Evt2Json(const nlohmann::ordered_json& evt);
    static void Report(const nlohmann::ordered_json& evt);
};

}  // namespace tarnix
