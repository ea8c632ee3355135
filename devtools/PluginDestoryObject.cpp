/*
 * Puts this object back at the world origin on request.
 */
#include "devtools/PluginDestoryObject.h"

#include "engine/Transform.h"

namespace Zt::Test {

void PluginDestoryObject::restoreTrans() {
    transform().setPosition({0, 0, 0});
}

}  // namespace Zt::Test
