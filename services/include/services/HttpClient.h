// The game's asynchronous JSON HTTP client: requests run on the engine's network thread and their replies
// are handed over on the main thread in a later frame, to the reply callback only on success. A failure is
// logged once and, for callers that ask, reported once to their failure callback.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "frame/PersistentSingleton.h"

namespace engine {
class HttpOperation;
struct HttpRequest;
}  // namespace engine

namespace tarnix {

enum class HttpMethod { Get = 0, Post = 1 };

template <class T>
struct HttpResponse {
    int ecode = 0;
    T data{};
};

class HttpClient : public PersistentSingleton<HttpClient> {
  public:
    using Respond = std::function<void(const std::string& body)>;
    using Fail = std::function<void(const std::string& error)>;
    template <class T>
    using JsonRespond = std::function<void(int code, const std::string& message, T data)>;

    // Code handed to typed callers when the reply is no envelope at all.
    static constexpr int BAD_REPLY = -1;

    // `service` names the setting the address comes from; an unset one is warned of once per service.
    // A GET sends nothing of `data`.
    void Get(const std::string& url, const nlohmann::json& data, Respond onRespond, Fail onFail = {},
             const std::string& service = "server");
    void Get(const std::string& url, Respond onRespond, Fail onFail = {},
             const std::string& service = "server") {
        Get(url, nlohmann::json(), std::move(onRespond), std::move(onFail), service);
    }
    // A POST whose form body has the single field "data" = the JSON text of data.
    void Post(const std::string& url, const nlohmann::json& data, Respond onRespond, Fail onFail = {},
              const std::string& service = "server");
    // The text as the raw UTF-8 body of a PUT.
    void PostJson(const std::string& uri, const std::string& json, Respond onRespond, Fail onFail = {},
                  const std::string& service = "server");

    template <class T>
    void Get(const std::string& url, const nlohmann::json& data, JsonRespond<T> onRespond) {
        Get(url, data, [onRespond](const std::string& body) { OnJsonRespond<T>(body, onRespond); });
    }
    template <class T>
    void Post(const std::string& url, const nlohmann::json& data, JsonRespond<T> onRespond) {
        Post(url, data, [onRespond](const std::string& body) { OnJsonRespond<T>(body, onRespond); });
    }

    // Reads the {ecode, data} envelope. Never throws: a reply that is JSON for neither the typed nor the text
    // envelope reaches the callback as BAD_REPLY with the reason.
    template <class T>
    static void OnJsonRespond(const std::string& json, const JsonRespond<T>& callback);

    // Requests started and not yet answered.
    std::size_t pending() const;
    void OnDestroy() override;

  private:
    void Start(engine::HttpRequest request, Respond onRespond, Fail onFail, const std::string& service);
    static bool ReadEnvelope(const std::string& json, int& ecode, nlohmann::json& data, std::string& why);
    std::vector<std::shared_ptr<engine::HttpOperation>> ops_;
    std::set<std::string> unsetWarned_;
};

template <class T>
void HttpClient::OnJsonRespond(const std::string& json, const JsonRespond<T>& callback) {
    int ecode = 0;
    nlohmann::json data;
    std::string why;
    if (!ReadEnvelope(json, ecode, data, why)) {
        if (callback) callback(BAD_REPLY, why, T{});
        return;
    }
    std::string message;
    bool typed = false;
    T value{};
    try {
        if (ecode == 0) {
            value = data.get<T>();
            typed = true;
        } else {
            message = data.is_string() ? data.get<std::string>() : data.dump();
            typed = true;
        }
    } catch (const std::exception&) {
        typed = false;
    }
    if (typed) {
        if (callback) callback(ecode, message, ecode == 0 ? std::move(value) : T{});
        return;
    }
    // Data that is no T: the text envelope, when the data is text.
    if (data.is_string()) {
        if (callback) callback(ecode, data.get<std::string>(), T{});
    } else if (callback) {
        callback(BAD_REPLY, "reply data does not match", T{});
    }
}

}  // namespace tarnix
