#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// A flag cloth of the stadium: the wind sets its external acceleration.
class FlagCloth : public engine::Component {
  public:
    engine::Vector3 externalAcceleration;
};
