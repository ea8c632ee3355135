#pragma once

#include "engine/Component.h"

// Maps the pieces of a shattered mesh onto texture space; the shattering code has the mappers.
class UvMapper : public engine::Component {
  public:
    virtual void Map() = 0;
};
