#include "engine/Messenger.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/Application.h"
#include "engine/Scene.h"

namespace engine {

namespace detail {
std::string MessageTypeName(const std::type_info& t) {
    if (t == typeid(std::string)) return "string";
    return DemangledTypeName(t);
}
}  // namespace detail

namespace {
struct Channel {
    std::type_index signature = typeid(void);
    std::string signatureText;
    std::vector<std::pair<int, std::shared_ptr<void>>> listeners;
};

struct State {
    std::map<std::string, Channel> channels;
    std::set<std::string> permanent;
    int nextId = 0;
    bool hooked = false;          // the reset hook, once
    Connection sceneLoadCleanup;  // a reset clears the scene events, and with them this
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // watched by the listeners' connections
};
State& S() {
    static State s;
    return s;
}

void Hook() {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Application::AddResetHook([] {
            State& st = S();
            st.channels.clear();
            st.permanent.clear();
        });
    }
    if (!s.sceneLoadCleanup.connected()) {
        s.sceneLoadCleanup = SceneManager::sceneLoading().Add([](const std::string&, LoadSceneMode mode) {
            if (mode == LoadSceneMode::Single) Messenger::Cleanup();
        });
    }
}
}  // namespace

int Messenger::AddErased(const std::string& channel, std::type_index sig, const std::string& sigText,
                         std::shared_ptr<void> fn) {
    Hook();
    State& s = S();
    auto it = s.channels.find(channel);
    if (it != s.channels.end() && !it->second.listeners.empty() && it->second.signature != sig) {
        throw Exception("Attempting to add listener with inconsistent signature for message \"" + channel +
                        "\". Current listeners have type void" + it->second.signatureText +
                        " and listener being added has type void" + sigText);
    }
    Channel& c = s.channels[channel];
    c.signature = sig;
    c.signatureText = sigText;
    int id = ++s.nextId;
    c.listeners.emplace_back(id, std::move(fn));
    return id;
}

void Messenger::RemoveListener(const std::string& channel, int id) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end()) return;
    auto& ls = it->second.listeners;
    ls.erase(std::remove_if(ls.begin(), ls.end(), [&](const auto& l) { return l.first == id; }), ls.end());
    // An empty channel forgets its signature, so it may be reused with another.
    if (ls.empty()) s.channels.erase(it);
}

std::vector<std::pair<int, std::shared_ptr<void>>> Messenger::Snapshot(const std::string& channel,
                                                                       std::type_index sig,
                                                                       const std::string& sigText) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end() || it->second.listeners.empty()) return {};
    if (it->second.signature != sig) {
        throw Exception(
            "Broadcasting message \"" + channel +
            "\" but listeners have a different signature than the broadcaster. Listeners have type void" +
            it->second.signatureText + " and the broadcast has type void" + sigText);
    }
    return it->second.listeners;
}

bool Messenger::StillListening(const std::string& channel, int id) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end()) return false;
    for (const auto& l : it->second.listeners)
        if (l.first == id) return true;
    return false;
}

struct Messenger::ListenerLink : ConnectionLink {
    ListenerLink(std::string c, int i) : channel(std::move(c)), id(i), state(S().alive) {}
    std::string channel;
    int id;
    std::weak_ptr<int> state;

  protected:
    void OnDisconnect() override {
        if (!state.expired()) Messenger::RemoveListener(channel, id);
    }
    bool SourceAlive() const override { return !state.expired() && Messenger::StillListening(channel, id); }
};

Connection Messenger::ConnectionOf(const std::string& channel, int id) {
    return Connection(std::make_shared<ListenerLink>(channel, id));
}

void Messenger::MarkAsPermanent(const std::string& channel) {
    Hook();
    S().permanent.insert(channel);
}

void Messenger::Cleanup() {
    State& s = S();
    for (auto it = s.channels.begin(); it != s.channels.end();) {
        if (s.permanent.count(it->first))
            ++it;
        else
            it = s.channels.erase(it);
    }
}

bool Messenger::HasListeners(const std::string& channel) {
    return ListenerCount(channel) > 0;
}

int Messenger::ListenerCount(const std::string& channel) {
    auto& cs = S().channels;
    auto it = cs.find(channel);
    return it == cs.end() ? 0 : static_cast<int>(it->second.listeners.size());
}

}  // namespace engine
