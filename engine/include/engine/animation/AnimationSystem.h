// Advances every live Animation and Animator once a frame, after the updates, by the scaled frame time.
// Internal to the engine layer.
#pragma once

namespace engine {
class Component;
namespace animation_detail {
void Register(Component* c);
void Unregister(Component* c);
}  // namespace animation_detail
}  // namespace engine
