// The name registry of the mediators that scene plugs create.
#pragma once

#include <memory>
#include <string>

#include "frame/entity/BasicObjcetManager.h"
#include "frame/mvc/Mediator.h"

namespace Zt::Entity {

class MediatorManager : public BasicObjcetManager<std::string, std::shared_ptr<ZtCore::Mediator>> {};

}  // namespace Zt::Entity
