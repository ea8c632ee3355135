/*
 * Keeps one line-based TCP connection to a game server. OnLogin opens it and wires its events,
 * OnSend writes to it, and OnData passes incoming lines to Socket_OnReceive on the main thread.
 */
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
    // Handlers are added before Connect, so no early event is missed.
    listeners_ += conn_->onConnected.Add([this] { OnConnect(); });
    listeners_ += conn_->onReceived.Add([this](const std::string& m) { OnData(m); });
    listeners_ += conn_->onClosed.Add([this] { OnDisconnect(); });
    listeners_ += conn_->onError.Add([this](const std::string& e) { OnException(e); });
    conn_->Connect(server.host, server.port);
}

bool SocketEngine::OnSend(const std::string& data) {
    // False before the first OnLogin. The newline ends the message, so data holding one would
    // arrive as two lines.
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
        // The queued call can outlive this object, so alive is tested before any member is
        // touched.
        if (!alive.expired() && Socket_OnReceive) Socket_OnReceive(message);
    });
    return true;
}

void SocketEngine::Reset() {
    throw engine::Exception("NotImplementedException: SocketEngine.Reset");
}
