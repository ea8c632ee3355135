// The name and shader calls every repair table uses.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace Zt::Missing::detail {

// The unsigned char parameter matters: std::tolower is undefined for negative char values other
// than EOF.
inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Changes the shared material, so other renderers using that material change too.
inline void SetShader(engine::Renderer* r, const std::string& shader) {
    if (!r) return;
    if (engine::Material* m = r->sharedMaterial()) m->setShader(engine::Shader::Find(shader));
}

}  // namespace Zt::Missing::detail
