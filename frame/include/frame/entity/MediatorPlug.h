// Creates the mediator of its scene view at creation and removes it at destruction. The mediator classes
// belong to the screens: their factories, by MediatorEnum value, are part of FrameHooks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/entity/Entity.h"
#include "frame/mvc/Mediator.h"

namespace Zt::Entity {

enum class MediatorEnum { Anonymous = 0, Splash = 1, Game = 2, Shoot = 3, Rec = 4, Quit = 5, Loading = 6 };

class MediatorPlug : public Entity {
  public:
    using Factory =
        std::function<std::shared_ptr<ZtCore::Mediator>(const std::string& name, engine::GameObject* view)>;
    // The factory of a value: the installed one (FrameHooks::Get().mediators), the anonymous mediator for
    // Anonymous; empty when none, and such a plug registers nothing.
    static Factory FactoryOf(MediatorEnum kind);

    MediatorEnum mediatorEnum = MediatorEnum::Anonymous;

    void Awake() override;
    void OnDestroy() override;
    engine::GameObject* GetView() const { return &gameObject(); }

  private:
    std::string registered_;
    std::weak_ptr<ZtCore::Mediator> mine_;
};

}  // namespace Zt::Entity
