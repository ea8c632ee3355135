// The logging, sound, effect and delayed-destroy calls the special targets share.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/audio/AudioSource.h"

namespace targets::special_calls {
std::string Point(engine::Vector3 v);
void Say(const engine::Component& who, const std::string& what);
// A source plays its clip; the line says which sound it is even where the clip is missing.
void PlaySource(const engine::Component& who, engine::AudioSource* s);
void StopSource(engine::AudioSource* s);
void PlayParticles(engine::GameObject& fx);
engine::GameObject* MakeEffect(const std::string& path, engine::Vector3 at, engine::Transform* parent);
// Destroys the object after `seconds` when it still exists; the line names what went.
void DestroyLater(engine::GameObject* go, float seconds, std::function<void()> also = {});
}  // namespace targets::special_calls
