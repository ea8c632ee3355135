#pragma once

#include "frame/mvc/Mediator.h"

namespace Zt::Entity {

// A mediator with a name and a view and nothing else.
class AnonymousMediator : public ZtCore::Mediator {
  public:
    using Mediator::Mediator;
};

}  // namespace Zt::Entity
