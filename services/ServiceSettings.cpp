/*
 * Holds the one shared set of service addresses and keys, which the network code reads through
 * current() at the time of use.
 */
#include "services/ServiceSettings.h"

namespace tarnix {

std::vector<std::string> ServiceSettings::Describe() const {
    // Tells only whether a value is present, so keys and addresses don't appear in the result.
    auto line = [](const char* name, const std::string& v) {
        return std::string(name) + (v.empty() ? " (not set)" : " (set)");
    };
    return {line("gameServer", gameServer),
            line("geoService1", geoService1),
            line("geoService2", geoService2),
            line("eventServer", eventServer),
            line("userCenter", userCenter),
            line("recordServer", recordServer),
            line("adAppKey", adAppKey),
            line("analyticsAppId", analyticsAppId),
            line("attributionLevelStart", attributionLevelStart),
            line("attributionLevelEnd", attributionLevelEnd),
            line("attributionGameDuration", attributionGameDuration)};
}

std::string ServiceSettings::Join(const std::string& base, const std::string& path) {
    // An empty base stays empty, which lets a caller take an empty result as "no server".
    // Otherwise "base" and "base/" both give "base/records" for "records".
    if (base.empty()) return {};
    if (base.back() == '/') return base + path;
    return base + "/" + path;
}

ServiceSettings& ServiceSettings::current() {
    static ServiceSettings s;
    return s;
}

void ServiceSettings::Reset() {
    // Assigns defaults into the same object, so references taken from current() stay valid and see
    // the reset values.
    current() = ServiceSettings{};
}

}  // namespace tarnix
