/*
 * Routes notifications by name: watchers see one first, then the command registered under that
 * name, then the mediators that list it as an interest. Commands are kept as factories that are
 * called for each notification, while mediators and proxies are held as shared instances. The
 * register methods store an instance before calling its OnRegister, and the remove methods take it
 * out before calling OnRemove.
 */
#include "frame/mvc/Facade.h"

#include <algorithm>

namespace ZtCore {

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    // A later registration under the same name replaces the earlier one.
    commands_[name] = std::move(factory);
}
void Facade::RemoveCommand(const std::string& name) {
    commands_.erase(name);
}
bool Facade::HasCommand(const std::string& name) const {
    return commands_.count(name) > 0;
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    // The first mediator under a name stays: a second one is dropped without its OnRegister being
    // called.
    if (!mediator || HasMediator(mediator->MediatorName())) return;
    mediators_.push_back(mediator);
    mediator->OnRegister();
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
    auto it = std::find_if(mediators_.begin(), mediators_.end(),
                           [&](const std::shared_ptr<Mediator>& m) { return m->MediatorName() == name; });
    if (it == mediators_.end()) return nullptr;
    // This copy keeps the mediator alive past the erase, for OnRemove and for the caller.
    std::shared_ptr<Mediator> m = *it;
    mediators_.erase(it);
    m->OnRemove();
    return m;
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
    for (auto& m : mediators_)
        if (m->MediatorName() == name) return m;
    return nullptr;
}

bool Facade::HasMediator(const std::string& name) const {
    return RetrieveMediator(name) != nullptr;
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    proxies_[proxy->ProxyName()] = proxy;
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return nullptr;
    auto p = it->second;
    proxies_.erase(it);
    p->OnRemove();
    return p;
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

bool Facade::HasProxy(const std::string& name) const {
    return proxies_.count(name) > 0;
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& n) {
    watchers_.Invoke(n);
    auto command = commands_.find(n.Name());
    if (command != commands_.end()) {
        // The copy outlives the map entry, so the factory may change commands_ while it runs.
        CommandFactory factory = command->second;
        if (std::unique_ptr<ICommand> c = factory()) c->Execute(n);
    }
    // Handlers may register or remove mediators, so the loop walks a copy. One removed midway
    // still gets this notification; one added waits for the next.
    auto mediators = mediators_;
    for (auto& m : mediators) {
        auto interests = m->ListNotificationInterests();
        if (std::find(interests.begin(), interests.end(), n.Name()) != interests.end())
            m->HandleNotification(n);
    }
}

engine::Connection Facade::AddWatcher(Watcher w) {
    return watchers_.Add(std::move(w));
}

void Facade::Clear() {
    commands_.clear();
    // The list is emptied before any OnRemove runs, so a callback that looks up a mediator no
    // longer finds it.
    auto mediators = mediators_;
    mediators_.clear();
    for (auto& m : mediators) m->OnRemove();
    proxies_.clear();
}

}  // namespace ZtCore
