#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

// Lists shader names and renderers in the editor; no behaviour.
class Find_Missing_Shader : public engine::Component {
  public:
    std::vector<std::string> Shader_Names;
    std::vector<engine::Ref<engine::Component>> Miss_Mats;
};
