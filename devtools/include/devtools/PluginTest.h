#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

// Puts the hard shadow projector into the scene and has it follow `cue`.
class PluginTest : public engine::Component {
  public:
    static inline const std::string ProjectorPath = "Unpack/HardShadowProjector";
    engine::Ref<engine::Transform> cue;
    engine::Ref<engine::GameObject> projector;
    void Start() override;
};
