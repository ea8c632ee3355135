// A mediator: a named go-between of a view (a scene object) and the rest of the game, receiving the
// notifications its interest list names.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "frame/mvc/Notification.h"

namespace ZtCore {

class Mediator {
  public:
    Mediator(std::string name, engine::GameObject* view) : name_(std::move(name)), view_(view) {}
    virtual ~Mediator() = default;

    const std::string& MediatorName() const { return name_; }
    // The view; empty once its scene object is destroyed.
    engine::GameObject* ViewComponent() const { return view_.get(); }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

  private:
    std::string name_;
    engine::Ref<engine::GameObject> view_;
};

}  // namespace ZtCore
