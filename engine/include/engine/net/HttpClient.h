// HTTP over libcurl. Asynchronous requests run on one network thread and report back on the main thread,
// in the frame's AfterUpdate part; the blocking form runs on the calling thread (meant for a worker).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

// One asynchronous request. Its callback runs once, on the main thread.
class HttpOperation {
  public:
    bool isDone() const { return done_; }
    const HttpResponse& response() const { return response_; }
    const HttpRequest& request() const { return request_; }
    // Stops the transfer; the callback then reports "Request aborted". Nothing happens once done.
    void Abort();
    bool abortRequested() const { return abort_.load(); }

  private:
    friend class HttpClient;
    friend struct HttpClientDetail;
    HttpRequest request_;
    HttpResponse response_;
    std::function<void(const HttpResponse&)> callback_;
    bool done_ = false;
    std::atomic<bool> abort_{false};
    long long id_ = 0;
};

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The game's answers are a few kilobytes; these leave room for any good one while a runaway or hostile
    // server cannot fill the memory. An answer over either cap fails as a DataProcessingError saying so.
    static constexpr std::size_t MaxReceivedBytes = 16u << 20;  // as sent, compressed or not
    static constexpr std::size_t MaxAnswerBytes = 32u << 20;    // once inflated

    // Starts the request; `done` runs on the main thread in a later frame, exactly once.
    static std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback done = {});
    static std::shared_ptr<HttpOperation> Get(const std::string& url, Callback done = {}) {
        return Send(HttpRequest::Get(url), std::move(done));
    }
    // Waits for the reply on this thread.
    static HttpResponse SendBlocking(const HttpRequest& request);

    // Reads `relativePath` inside `folder` (the app's shipped data), as a request would; paths that leave
    // the folder are refused. Reported in a later frame like any request.
    static std::shared_ptr<HttpOperation> GetLocalFile(const std::string& folder,
                                                       const std::string& relativePath, Callback done = {});
    // Same, at once.
    static HttpResponse ReadLocalFile(const std::string& folder, const std::string& relativePath);

    // Requests started and not yet reported.
    static int pendingCount();
    // Delivers finished requests; the frame loop does this in AfterUpdate.
    static void DeliverCompleted();
};

}  // namespace engine
