// A thin text client over one TCP connection, and the hook the match-record exporter calls when a record is
// written. Messages are whole lines both ways; each received one reaches Socket_OnReceive on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Connection.h"

namespace engine {
class TcpClient;
}  // namespace engine

struct ServerEndPoint {
    std::string host;
    int port = 0;
};

class SocketEngine {
  public:
    SocketEngine();
    ~SocketEngine();
    SocketEngine(const SocketEngine&) = delete;
    SocketEngine& operator=(const SocketEngine&) = delete;

    // Receives each incoming message on the main thread; messages before it is set are dropped.
    std::function<void(const std::string&)> Socket_OnReceive;

    // Opens the one connection to the end point.
    void OnLogin(const ServerEndPoint& server);
    // False when there is no connection to send on.
    bool OnSend(const std::string& data);

    bool OnConnect();
    bool OnData(const std::string& message);
    bool OnDisconnect() { return true; }
    bool OnException(const std::string&) { return true; }
    void Dispose() {}
    void OnPause() {}
    [[noreturn]] void Reset();

    const ServerEndPoint& endPoint() const { return endPoint_; }
    engine::TcpClient* Conn() const { return conn_.get(); }

  private:
    ServerEndPoint endPoint_;
    std::unique_ptr<engine::TcpClient> conn_;
    engine::Connections listeners_;  // after conn_: they go first
    // Queued receive calls check it: they may run after this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
