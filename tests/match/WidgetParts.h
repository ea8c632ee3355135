// The parts the result widgets' tests give a widget: its clips of a length and its labels.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Text.h"

namespace widgettest {

inline std::shared_ptr<engine::AnimationClip> Clip(engine::Animation* a, const std::string& name,
                                                   float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    a->AddClip(clip.get(), name);
    return clip;
}

inline engine::Text* Label(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}

}  // namespace widgettest
