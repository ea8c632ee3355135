// A listener's tie to what it listens to. The owner of the listener keeps the connection (usually as a
// member); when the connection goes, so does the listener. A connection may outlive its source: disconnecting
// then does nothing. Disconnecting inside a handler, also the running one, is safe.
#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The source's side of one listener. Sources derive their own record from it.
class ConnectionLink {
  public:
    virtual ~ConnectionLink() = default;
    // Idempotent.
    void Disconnect() {
        if (connected_.exchange(false)) OnDisconnect();
    }
    bool Connected() const { return connected_.load() && SourceAlive(); }
    // The source went away: nothing is left to remove.
    void Orphan() { connected_ = false; }

  protected:
    // Takes the listener out of its source; the source may be gone by now.
    virtual void OnDisconnect() = 0;
    virtual bool SourceAlive() const { return true; }

  private:
    std::atomic<bool> connected_{true};
};

class [[nodiscard]] Connection {
  public:
    Connection() = default;
    explicit Connection(std::shared_ptr<ConnectionLink> link) : link_(std::move(link)) {}
    Connection(Connection&& o) noexcept : link_(std::move(o.link_)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            link_ = std::move(o.link_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        // Moved out first: the handler being removed may own this connection.
        if (auto link = std::move(link_)) link->Disconnect();
    }
    bool connected() const { return link_ && link_->Connected(); }
    explicit operator bool() const { return connected(); }

  private:
    std::shared_ptr<ConnectionLink> link_;
};

// The connections a component keeps. A copy of the component (Instantiate) starts with none: the listeners
// belong to the original, and the copy makes its own when it wakes.
class Connections {
  public:
    Connections() = default;
    Connections(const Connections&) {}
    Connections& operator=(const Connections&) = delete;
    Connections(Connections&&) noexcept = default;
    Connections& operator=(Connections&&) noexcept = default;

    Connections& operator+=(Connection c) {
        list_.push_back(std::move(c));
        return *this;
    }
    // Drops every connection, last made first.
    void DisconnectAll() {
        auto taken = std::move(list_);
        list_.clear();
        while (!taken.empty()) taken.pop_back();
    }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }

  private:
    std::vector<Connection> list_;
};

}  // namespace engine
