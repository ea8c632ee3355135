// What an HTTP request asks for and what came back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Whole request, in seconds; 0 waits as long as it takes.
    float timeout = 0;
    float connectTimeout = 10;

    static HttpRequest Get(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }
    static HttpRequest Post(std::string url, std::string body,
                            std::string contentType = "application/x-www-form-urlencoded") {
        HttpRequest r;
        r.method = "POST";
        r.url = std::move(url);
        r.body = std::move(body);
        r.headers.emplace_back("Content-Type", std::move(contentType));
        return r;
    }
    static HttpRequest Put(std::string url, std::string body, std::string contentType = "application/json") {
        HttpRequest r = Post(std::move(url), std::move(body), std::move(contentType));
        r.method = "PUT";
        return r;
    }
};

struct HttpResponse {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::InProgress;
    long status = 0;  // 0 when no reply came
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Empty on success; the transport's reason, or "HTTP/1.1 <status> <reason>" for an error status.
    std::string error;

    bool ok() const { return result == Result::Success; }
    bool isNetworkError() const { return result == Result::ConnectionError; }
    bool isHttpError() const { return result == Result::ProtocolError; }
    // The first header of that name, compared without case.
    std::string GetHeader(const std::string& name) const;
};

// Form fields, URL-encoded ("a=1&b=x%20y").
std::string UrlEncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
std::string UrlEscape(const std::string& text);

// Enough of an answer to tell what it was, without a huge answer flooding the log.
inline constexpr std::size_t kLogAnswerChars = 300;
// An answer as a log shows it: one line, at most kLogAnswerChars characters, and the full length when cut.
std::string AnswerForLog(std::string_view answer);

}  // namespace engine
