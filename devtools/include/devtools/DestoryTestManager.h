#pragma once

#include "devtools/PluginDestoryObject.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Zt::Test {

// Destroys the tested object after `destroyDelay` seconds and calls it after `callDelay`: a call that reaches
// a destroyed object is refused and reported, never carried out.
class DestoryTestManager : public engine::Component {
  public:
    engine::Ref<PluginDestoryObject> pObj;
    float destroyDelay = 3.0f;
    float callDelay = 5.0f;
    void Start() override;
    void Call();
};

}  // namespace Zt::Test
