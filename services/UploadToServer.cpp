/*
 * Posts a recording to the record server and reports the result through completed. The work is
 * queued to the main thread, where the settings are read and the HTTP request is started.
 */
#include "services/UploadToServer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "frame/LiveAsyncTask.h"
#include "services/ServiceSettings.h"

void UploadToServer::upload(const std::vector<std::uint8_t>& record, int fps, const std::string& filename,
                            std::function<void(bool)> completed) {
    // The caller's buffer is copied because the queued call runs after it may be gone.
    std::string body(record.begin(), record.end());
    Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread(
        [body = std::move(body), fps, filename, completed] {
            const auto& settings = tarnix::ServiceSettings::current();
            std::string base = tarnix::ServiceSettings::Join(settings.recordServer, "records");
            // Without a record server nothing is sent, and the caller still gets its answer,
            // false.
            if (base.empty()) {
                if (completed) completed(false);
                return;
            }
            // Drops the folders: "a/b/run.bin" is sent as "run.bin".
            std::string name = std::filesystem::path(filename).filename().string();
            auto request = engine::HttpRequest::Post(
                base + "?" + engine::UrlEncodeForm({{"name", name}, {"fps", std::to_string(fps)}}), body,
                "application/octet-stream");
            request.timeout = settings.requestTimeout;
            engine::HttpClient::Send(std::move(request), [name, completed](const engine::HttpResponse& r) {
                if (r.ok())
                    engine::Debug::Log("record: uploaded " + name);
                else
                    engine::Debug::LogWarning("record: the upload of " + name + " failed: " + r.error);
                // completed may be empty, so it is tested before each call.
                if (completed) completed(r.ok());
            });
        });
}
