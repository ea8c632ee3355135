// The frame's component types for blueprint and scene files.
#pragma once

namespace Zt::Framework {

// Keeps every registration of the frame's types linked; call before loading files that name them.
int LinkComponentTypes();

}  // namespace Zt::Framework
