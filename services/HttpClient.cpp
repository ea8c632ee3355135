#include "services/HttpClient.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "frame/LiveAsyncTask.h"
#include "frame/util/TarnixUtils.h"
#include "services/Pmz.h"
#include "services/ServiceSettings.h"

namespace tarnix {

namespace {
engine::HttpRequest WithTimeout(engine::HttpRequest r) {
    r.timeout = ServiceSettings::current().requestTimeout;
    r.connectTimeout = ServiceSettings::current().requestTimeout;
    return r;
}
}  // namespace

void HttpClient::Get(const std::string& url, const nlohmann::json&, Respond onRespond, Fail onFail,
                     const std::string& service) {
    Start(WithTimeout(engine::HttpRequest::Get(url)), std::move(onRespond), std::move(onFail), service);
}

void HttpClient::Post(const std::string& url, const nlohmann::json& data, Respond onRespond, Fail onFail,
                      const std::string& service) {
    std::string body = engine::UrlEncodeForm({{"data", data.dump()}});
    Start(WithTimeout(engine::HttpRequest::Post(url, body)), std::move(onRespond), std::move(onFail),
          service);
}

void HttpClient::PostJson(const std::string& uri, const std::string& json, Respond onRespond, Fail onFail,
                          const std::string& service) {
    Start(WithTimeout(engine::HttpRequest::Put(uri, json, "application/json; charset=utf-8")),
          std::move(onRespond), std::move(onFail), service);
}

void HttpClient::Start(engine::HttpRequest request, Respond onRespond, Fail onFail,
                       const std::string& service) {
    // A server left unset in the settings is no failure of the network: nothing is sent, and the caller
    // hears of it in a later frame like of any failure. The setting does not change during a run, so
    // saying so once per service is enough.
    if (request.url.empty()) {
        if (unsetWarned_.insert(service).second)
            engine::Debug::LogWarning("HttpClient: no server address set for " + service);
        Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread([onFail = std::move(onFail)] {
            if (onFail) onFail("no server address set");
        });
        return;
    }
    // The reply comes on the main thread; the client may be gone by then (a fresh run), so it is looked up
    // again rather than captured.
    auto op = engine::HttpClient::Send(
        std::move(request),
        [onRespond = std::move(onRespond), onFail = std::move(onFail)](const engine::HttpResponse& r) {
            if (_instance) {
                auto& v = _instance->ops_;
                v.erase(std::remove_if(v.begin(), v.end(), [](auto& o) { return o->isDone(); }), v.end());
            }
            if (!r.ok()) {
                engine::Debug::LogError("HttpClient Error: " + r.error);
                if (onFail) onFail(r.error);
                return;
            }
            if (onRespond) onRespond(r.body);
        });
    ops_.push_back(std::move(op));
}

std::size_t HttpClient::pending() const {
    return static_cast<std::size_t>(
        std::count_if(ops_.begin(), ops_.end(), [](auto& o) { return !o->isDone(); }));
}

void HttpClient::OnDestroy() {
    // The requests go with the client.
    for (auto& op : ops_) op->Abort();
    ops_.clear();
}

bool HttpClient::ReadEnvelope(const std::string& json, int& ecode, nlohmann::json& data, std::string& why) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        why = "reply is not JSON";
        return false;
    }
    auto it = j.is_object() ? j.find("ecode") : j.end();
    if (!j.is_object() || it == j.end() || !it->is_number_integer()) {
        why = "reply has no ecode";
        return false;
    }
    ecode = it->get<int>();
    auto d = j.find("data");
    data = d == j.end() ? nlohmann::json() : *d;
    return true;
}

}  // namespace tarnix
