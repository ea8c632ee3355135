#include "services/SocketEngine.h"

#include <filesystem>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TcpClient.h"
#include "frame/LiveAsyncTask.h"
#include "services/ServiceSettings.h"

SocketEngine::SocketEngine() = default;

SocketEngine::~SocketEngine() = default;

void SocketEngine::OnLogin(const ServerEndPoint& server) {
    endPoint_ = server;
    conn_ = std::make_unique<engine::TcpClient>();
    conn_->framing = engine::TcpClient::Framing::Lines;
    // The client's events die with it, and it lives no longer than this object.
    listeners_.DisconnectAll();
    listeners_ += conn_->onConnected.Add([this] { OnConnect(); });
    listeners_ += conn_->onReceived.Add([this](const std::string& m) { OnData(m); });
    listeners_ += conn_->onClosed.Add([this] { OnDisconnect(); });
    listeners_ += conn_->onError.Add([this](const std::string& e) { OnException(e); });
    conn_->Connect(server.host, server.port);
}

bool SocketEngine::OnSend(const std::string& data) {
    if (!conn_) return false;
    return conn_->Send(data + "\n");
}

bool SocketEngine::OnConnect() {
    engine::Debug::Log("Connect to the Server.");
    return true;
}

bool SocketEngine::OnData(const std::string& message) {
    // Handed on through the main-thread queue; the receiver is read when the call runs.
    std::weak_ptr<bool> alive = alive_;
    Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread([this, alive, message] {
        if (!alive.expired() && Socket_OnReceive) Socket_OnReceive(message);
    });
    return true;
}

void SocketEngine::Reset() {
    throw engine::Exception("NotImplementedException: SocketEngine.Reset");
}

void UploadToServer::upload(const std::vector<std::uint8_t>& record, int fps, const std::string& filename,
                            std::function<void(bool)> completed) {
    std::string body(record.begin(), record.end());
    Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread(
        [body = std::move(body), fps, filename, completed] {
            const auto& settings = tarnix::ServiceSettings::current();
            std::string base = tarnix::ServiceSettings::Join(settings.recordServer, "records");
            if (base.empty()) {
                if (completed) completed(false);
                return;
            }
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
                if (completed) completed(r.ok());
            });
        });
}
