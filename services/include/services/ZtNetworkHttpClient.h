/*
 * Declares the client that sends a request, or ready parameter text, over HTTP and returns the
 * reply as optional text. The base address is shared by the whole class and stands for the user
 * centre while it is empty.
 */
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "services/ZtNetworkHttpRequest.h"

namespace Zt::Network {

class HttpData_Completeness;

class HttpClient {
  public:
    static constexpr int TIME_OUT = 10000;
    static constexpr int BIT_BUFFER_SIZE = 8192;
    static constexpr int RETRY_TIMES = 2;
    static constexpr int MAX_URL_LENGTH = 1024;
    static inline const std::string USER_AGENT = "ZtNetwork/1.0";

    static HttpClient& getInstance();

    // Empty means the user centre of the settings.
    static std::string BaseUrl();
    static void setBaseUrl(std::string url) { baseUrl = std::move(url); }
    // Clears the address and does not copy the user centre's, so BaseUrl goes on following the
    // settings.
    static void RevertToUserCenter() { baseUrl.clear(); }
    // Compares the addresses themselves, so it is also true after setBaseUrl was given the user
    // centre's own address.
    static bool IsStillInUserCenterMode() { return BaseUrl() == UserCenter(); }
    static std::string UserCenter();

    std::optional<std::string> doRequest(const HttpRequest& req, HttpData_Completeness* completeness);
    std::optional<std::string> doRequest(const std::string& param, const std::string& hostAddress);
    std::optional<std::string> doRequest(const std::string& url, int times, const std::string& param);

    // The address and body the parameter text goes in: up to 1,024 characters in the address.
    static std::pair<std::string, std::string> SplitUrlAndBody(const std::string& param,
                                                               const std::string& hostAddress);

  private:
    static inline std::string baseUrl;
    std::mutex exchange_;
};

}  // namespace Zt::Network
