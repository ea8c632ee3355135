/*
 * Reports a login event to the event server. LogLogin fills the entity, ToJson turns it into an
 * object, and Report wraps that and hands it to the asynchronous client, so the outcome is known
 * only later, in the reply callback.
 */
#include "services/ZtSEvent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "frame/util/TarnixUtils.h"
#include "services/HttpClient.h"
#include "services/Pmz.h"
#include "services/ServiceSettings.h"

namespace tarnix {

nlohmann::ordered_json ToJson(const ZtSEventLoginEntity& e) {
    // The ordered type keeps the keys in the order of insertion, where plain nlohmann::json would
    // sort them.
    nlohmann::ordered_json j;
    j["name"] = e.name;
    j["uid"] = e.uid;
    j["uid_field"] = e.uid_field;
    j["app_name"] = e.app_name;
    j["phone_platform"] = e.phone_platform;
    j["version"] = e.version;
    j["created"] = e.created;
    return j;
}

std::string ZtSEvent::URI() {
    return ServiceSettings::Join(ServiceSettings::current().eventServer, "event/");
}

void ZtSEvent::LogLogin() {
    // Fields not set below go out with the entity's own defaults.
    ZtSEventLoginEntity e;
    e.uid = Pmz::instance()->UID();
    e.version = engine::Application::version();
    e.created = Utils::timestamp();
    Report(ToJson(e));
}

std::string ZtSEvent::Evt2Json(const nlohmann::ordered_json& evt) {
    return "{\"event\":" + evt.dump() + "}";
}

void ZtSEvent::Report(const nlohmann::ordered_json& evt) {
    // A report that never arrives is logged by the client, like any failed request.
    HttpClient::instance()->PostJson(
        URI(), Evt2Json(evt),
        [](const std::string& reply) {
            // Only the exact text "1" counts as success; the same digit followed by a line break
            // would be logged as an error.
            if (reply == "1")
                engine::Debug::Log("ZtSEvent Report success");
            else
                engine::Debug::LogError("ZtSEvent Report error: " + engine::AnswerForLog(reply));
        },
        {}, "eventServer");
}

}  // namespace tarnix
