// The notification frame's facade: commands by notification name, mediators and proxies by name, and
// notifications sent by name on the calling thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "frame/mvc/ICommand.h"
#include "frame/mvc/Mediator.h"
#include "frame/mvc/Notification.h"
#include "frame/mvc/Proxy.h"

namespace ZtCore {

class Facade {
  public:
    virtual ~Facade() = default;

    // One command per name; registering again replaces the factory.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const;

    // Runs the mediator's OnRegister; from then on it receives the notifications it lists. A mediator of a
    // name already registered is ignored, as the frame keeps the first.
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    bool HasMediator(const std::string& name) const;

    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    bool HasProxy(const std::string& name) const;

    // The command registered for the name runs first, then every mediator that lists the name, in order of
    // registration. Mediators registered or removed meanwhile take effect for the next notification.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
    void NotifyObservers(const Notification& notification);

    // Watchers of every notification sent (the host's transcript), before its command and mediators hear it;
    // a watcher stays while its connection does.
    using Watcher = std::function<void(const Notification&)>;
    engine::Connection AddWatcher(Watcher w);

    // Forgets every command, mediator and proxy (tests and restarts).
    void Clear();

  private:
    std::map<std::string, CommandFactory> commands_;
    std::vector<std::shared_ptr<Mediator>> mediators_;  // in order of registration
    std::map<std::string, std::shared_ptr<Proxy>> proxies_;
    engine::Event<const Notification&> watchers_;
};

}  // namespace ZtCore
