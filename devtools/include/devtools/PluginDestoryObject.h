// A test object of the destruction test.
#pragma once

#include "engine/Component.h"

namespace Zt::Test {

class PluginDestoryObject : public engine::Component {
  public:
    void Start() override { started_ = true; }
    // Moves its object to the origin.
    void restoreTrans();

  private:
    bool started_ = false;
};

}  // namespace Zt::Test
