// A TCP text client. Connecting, sending and receiving run on the connection's own thread; what happens is
// queued and handed to the handlers on the main thread, in the frame's AfterUpdate part.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class TcpClient {
  public:
    enum class State { Idle, Connecting, Connected, Closed, Failed };
    // Chunks hands on the text as it arrives (up to 2048 bytes at a time); Lines hands on whole lines,
    // without their line end.
    enum class Framing { Chunks, Lines };

    TcpClient();
    // Closes the connection and waits for its thread, which ends at once unless a name lookup is under way.
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    Framing framing = Framing::Chunks;

    // Starts connecting; onConnected or onError follows in a later frame.
    void Connect(const std::string& host, int port, float timeoutSeconds = 10);
    // Queues text to send; false when there is no connection to send on.
    bool Send(std::string text);
    // Ends the connection from this side; no further events are reported.
    void Close();

    State state() const { return state_; }
    bool isConnected() const { return state_ == State::Connected; }

    Event<> onConnected;
    Event<const std::string&> onReceived;
    Event<> onClosed;                   // the other side closed
    Event<const std::string&> onError;  // connecting failed or the connection broke

    // Hands queued events to every client's handlers; the frame loop does this in AfterUpdate.
    static void DispatchAll();
    // Waits, at most `limit`, until an open connection has news (connected, a line, closed, an error) for the
    // next dispatch; false at once when no connection is open.
    static bool WaitForNews(std::chrono::milliseconds limit);

    struct Shared;

  private:
    void Dispatch();
    std::shared_ptr<Shared> shared_;
    State state_ = State::Idle;
};

}  // namespace engine
