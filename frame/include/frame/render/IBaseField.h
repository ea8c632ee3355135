// The sun of a loaded shooting field, as the weapon materials and the target shadows read it, and its
// reaction to the wind of a round. The field plugins of the targets module implement this interface.
#pragma once

#include "engine/Math.h"

class IBaseField {
  public:
    virtual ~IBaseField() = default;
    virtual void windTakeEffect(engine::Vector3 /*wind*/) {}
    virtual engine::Vector3 sunDirection() const = 0;
    virtual engine::Color shadowColor() const { return {0, 0, 0, 0.5f}; }
    virtual engine::Color sunColor() const = 0;
};
