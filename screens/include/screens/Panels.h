// The panel transcript, which the host sets, and opening a panel from its resource path.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace screens {

// One line of the panel transcript ("UnPack/LeveLEnterInfo: enter"); no transcript until the host sets one.
using TraceFn = std::function<void(const std::string&)>;
void SetTrace(TraceFn trace);
void Trace(const std::string& line);

// Makes a copy of the blueprint at a resource path under the parent; a missing one is logged by the loader
// and gives null. Traces "<path>: open" or "<path>: missing".
engine::GameObject* OpenPanel(const std::string& path, engine::Transform* parent = nullptr);

}  // namespace screens
