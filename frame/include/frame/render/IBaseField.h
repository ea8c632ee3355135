// The sun of a loaded shooting field, as far as the weapon materials read it. The field plugins of the
// targets module implement this interface.
#pragma once

#include "engine/Math.h"

class IBaseField {
  public:
    virtual ~IBaseField() = default;
    virtual engine::Color sunColor() const = 0;
    virtual engine::Vector3 sunDirection() const = 0;
};
