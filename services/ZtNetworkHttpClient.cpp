/*
 * Sends a request to the server and blocks the calling thread until a reply arrives or the tries
 * run out. The request overload turns the request into one query string and picks the address, the
 * two-string overload decides between URL and body, and the overload with a count does the
 * exchange and calls itself again on failure. The query is built once, so a retry repeats the same
 * number and check value.
 */
#include "services/ZtNetworkHttpClient.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "services/HttpData_Completeness.h"
#include "services/HttpUtil.h"
#include "services/ServiceSettings.h"
#include "services/ZtNetworkHttpRequest.h"

namespace Zt::Network {

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

std::string HttpClient::UserCenter() {
    return tarnix::ServiceSettings::current().userCenter;
}

// A non-empty baseUrl overrides the address from the settings.
std::string HttpClient::BaseUrl() {
    return baseUrl.empty() ? UserCenter() : baseUrl;
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& req,
                                                 HttpData_Completeness* completeness) {
    return doRequest(req.toJson(completeness), req.Url().empty() ? BaseUrl() : req.Url());
}

// Only param counts towards the limit, not the address. Within it, "a=1" turns "host?b=2" into
// "host?b=2&a=1" with an empty body; a longer param goes whole into the body and leaves the
// address untouched.
std::pair<std::string, std::string> HttpClient::SplitUrlAndBody(const std::string& param,
                                                                const std::string& hostAddress) {
    if (param.size() > static_cast<std::size_t>(MAX_URL_LENGTH)) return {hostAddress, param};
    char sep = hostAddress.find('?') == std::string::npos ? '?' : '&';
    return {hostAddress + sep + param, std::string()};
}

std::optional<std::string> HttpClient::doRequest(const std::string& param, const std::string& hostAddress) {
    auto [url, body] = SplitUrlAndBody(param, hostAddress);
    return doRequest(url, 1, body);
}

std::optional<std::string> HttpClient::doRequest(const std::string& url, int times,
                                                 const std::string& param) {
    std::optional<std::string> reply;
    std::string error;
    {
        // The lock ends with this block, before the wait and the recursive call: std::mutex is not
        // recursive, so holding it there would deadlock the retry.
        std::lock_guard<std::mutex> lock(exchange_);
        engine::HttpRequest r;
        r.method = "POST";
        r.url = url;
        r.body = param;
        r.timeout = TIME_OUT / 1000.0f;
        r.connectTimeout = TIME_OUT / 1000.0f;
        r.headers.emplace_back("User-Agent", USER_AGENT);
        if (!param.empty()) r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        engine::HttpResponse res = engine::HttpClient::SendBlocking(r);
        if (res.ok())
            reply = HttpUtil::DecodeUtf8(res.body);
        else
            error = res.error;
    }
    if (reply) return reply;
    // The count starts at 1, so RETRY_TIMES covers the first try too: a value of 3 means three
    // tries with two waits between them.
    if (times < RETRY_TIMES) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return doRequest(url, times + 1, param);
    }
    // Only the last try logs: one failed request, one line. The address carries the signed query, so it
    // stays out of the log.
    engine::Debug::LogError("HttpClient: request failed after " + std::to_string(times) + " tries: " + error);
    return std::nullopt;
}

}  // namespace Zt::Network
