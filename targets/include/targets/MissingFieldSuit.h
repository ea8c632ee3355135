#pragma once

#include <string>

// One object of a repair table and the shader it gets back.
namespace Zt::Missing {

struct MissingFieldSuit {
    std::string GoInHierarchy;
    std::string ShaderName;
};

}  // namespace Zt::Missing
