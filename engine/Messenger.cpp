/*
 * Keeps named channels of type-erased listeners and lets broadcasts run over them while listeners
 * come and go. AddErased creates a channel on demand and ties it to one signature; a Pass checks
 * that signature and marks the channel busy for its lifetime. While a channel is busy, removal
 * only flags listeners, and a dropped channel moves to a retired list; the end of the last Pass
 * does the real erasing. Channels that are not permanent are dropped on each single-mode scene
 * load, and a reset drops them all.
 */
#include "engine/Messenger.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Scene.h"

namespace engine {

namespace detail {
std::string MessageTypeName(const std::type_info& t) {
    // Demangling would spell out the full template name of std::string.
    if (t == typeid(std::string)) return "string";
    return DemangledTypeName(t);
}
}  // namespace detail

namespace detail {
struct MessengerListener {
    int id;
    std::shared_ptr<void> fn;
    bool removed = false;  // kept until no broadcast runs on the channel: one may be inside it
};
struct MessengerChannel {
    // Set anew by each added listener; it binds only while live is above 0.
    std::type_index signature = typeid(void);
    std::string (*signatureText)() = nullptr;
    std::vector<MessengerListener> listeners;
    int live = 0;    // listeners not removed
    // Counts nested broadcasts too, so a listener may broadcast on its own channel.
    int passes = 0;  // broadcasts running on the channel
    // Some listeners are flagged removed and wait to be erased.
    bool holes = false;
    bool retired = false;  // dropped from the channel table while a broadcast still ran on it
};
}  // namespace detail

namespace {
using detail::MessengerChannel;

struct State {
    std::unordered_map<std::string, std::unique_ptr<MessengerChannel>> channels;
    std::vector<std::unique_ptr<MessengerChannel>> retired;
    std::set<std::string> permanent;
    // Not restarted by a reset, so an old connection cannot match a newer listener on a channel of
    // the same name.
    int nextId = 0;
    bool hooked = false;          // the reset hook, once
    Connection sceneLoadCleanup;  // a reset clears the scene events, and with them this
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // watched by the listeners' connections
};
State& S() {
    static State s;
    return s;
}

// Takes a channel out of the table. One with a broadcast running stays allocated, every listener removed,
// until that broadcast ends; a listener added meanwhile goes to a fresh channel.
void Drop(State& s, std::unordered_map<std::string, std::unique_ptr<MessengerChannel>>::iterator it) {
    MessengerChannel& c = *it->second;
    if (c.passes > 0) {
        for (auto& l : c.listeners) l.removed = true;
        c.live = 0;
        c.retired = true;
        // Moving the pointer out keeps the channel's address, which the running Pass holds, valid.
        // The erase below then takes away only an empty entry; for an idle channel it frees the
        // channel.
        s.retired.push_back(std::move(it->second));
    }
    s.channels.erase(it);
}

void Hook() {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Application::AddResetHook([] {
            State& st = S();
            while (!st.channels.empty()) Drop(st, st.channels.begin());
            st.permanent.clear();
        });
    }
    // Checked on each call, not once, because a reset cuts this connection while hooked stays
    // true.
    if (!s.sceneLoadCleanup.connected()) {
        s.sceneLoadCleanup = SceneManager::sceneLoading().Add([](const std::string&, LoadSceneMode mode) {
            if (mode == LoadSceneMode::Single) Messenger::Cleanup();
        });
    }
}
}  // namespace

int Messenger::AddErased(const std::string& channel, std::type_index sig, SignatureText sigText,
                         std::shared_ptr<void> fn) {
    Hook();
    State& s = S();
    auto& slot = s.channels[channel];
    if (!slot) slot = std::make_unique<MessengerChannel>();
    MessengerChannel& c = *slot;
    // A channel just created has no live listeners, so it takes any signature and a mismatch
    // leaves no empty channel behind.
    if (c.live > 0 && c.signature != sig) {
        throw Exception("Attempting to add listener with inconsistent signature for message \"" + channel +
                        "\". Current listeners have type void" + c.signatureText() +
                        " and listener being added has type void" + sigText());
    }
    c.signature = sig;
    c.signatureText = sigText;
    int id = ++s.nextId;
    // May run during a broadcast: the new listener lies beyond the count that Pass took at its
    // start, so that broadcast does not reach it.
    c.listeners.push_back({id, std::move(fn)});
    ++c.live;
    return id;
}

void Messenger::RemoveListener(const std::string& channel, int id) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end()) return;
    MessengerChannel& c = *it->second;
    auto l = std::find_if(c.listeners.begin(), c.listeners.end(),
                          [&](const detail::MessengerListener& x) { return x.id == id && !x.removed; });
    if (l == c.listeners.end()) return;
    --c.live;
    // Erasing now would shift the indices a running Pass uses.
    if (c.passes > 0) {
        l->removed = true;
        c.holes = true;
    } else {
        c.listeners.erase(l);
    }
    // An empty channel forgets its signature, so it may be reused with another.
    if (c.live == 0) Drop(s, it);
}

// With no listeners channel_ stays unset and the destructor does nothing. The signature check
// throws before passes is raised, which matters because a constructor that throws gets no
// destructor call.
Messenger::Pass::Pass(const std::string& channel, std::type_index sig, SignatureText text) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end() || it->second->live == 0) return;
    MessengerChannel& c = *it->second;
    if (c.signature != sig) {
        throw Exception(
            "Broadcasting message \"" + channel +
            "\" but listeners have a different signature than the broadcaster. Listeners have type void" +
            c.signatureText() + " and the broadcast has type void" + text());
    }
    channel_ = &c;
    count_ = c.listeners.size();
    ++c.passes;
}

// Gives null for a listener removed since the Pass began, so callers have to skip nulls.
void* Messenger::Pass::at(std::size_t i) const {
    const auto& l = channel_->listeners[i];
    return l.removed ? nullptr : l.fn.get();
}

Messenger::Pass::~Pass() {
    // Only the outermost Pass goes on: with two nested, the inner one takes passes from 2 to 1 and
    // returns.
    if (!channel_ || --channel_->passes > 0) return;
    MessengerChannel* c = channel_;
    if (c->retired) {
        auto& r = S().retired;
        // Destroys the channel, so c must not be used afterwards.
        r.erase(std::remove_if(r.begin(), r.end(), [c](const auto& p) { return p.get() == c; }), r.end());
        return;
    }
    if (c->holes) {
        c->holes = false;
        auto& ls = c->listeners;
        ls.erase(std::remove_if(ls.begin(), ls.end(), [](const auto& l) { return l.removed; }), ls.end());
    }
}

bool Messenger::StillListening(const std::string& channel, int id) {
    State& s = S();
    auto it = s.channels.find(channel);
    if (it == s.channels.end()) return false;
    for (const auto& l : it->second->listeners)
        if (l.id == id && !l.removed) return true;
    return false;
}

// Holds the channel by name and the listener by id, not by pointer, so it may outlive both. The
// weak pointer expires with the State, after which a disconnect does nothing.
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

// Stored by name, so a channel can be marked before it has listeners. It guards against Cleanup
// only, not against a reset.
void Messenger::MarkAsPermanent(const std::string& channel) {
    Hook();
    S().permanent.insert(channel);
}

void Messenger::Cleanup() {
    State& s = S();
    // Names are gathered first because Drop erases from the map being walked.
    std::vector<std::string> dropped;
    for (const auto& [name, c] : s.channels)
        if (!s.permanent.count(name)) dropped.push_back(name);
    for (const auto& name : dropped) Drop(s, s.channels.find(name));
}

bool Messenger::HasListeners(const std::string& channel) {
    return ListenerCount(channel) > 0;
}

int Messenger::ListenerCount(const std::string& channel) {
    auto& cs = S().channels;
    auto it = cs.find(channel);
    return it == cs.end() ? 0 : it->second->live;
}

}  // namespace engine
