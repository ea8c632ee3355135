// Marks a canvas as hit-tested. A canvas without one is hit-tested too; a disabled one turns its canvas off.
#pragma once

#include "engine/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
  public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
