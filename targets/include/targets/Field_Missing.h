#pragma once

#include <string>
#include <vector>

#include "targets/MissingFieldSuit.h"

// The fixed shader tables of the fields whose bundles lost their shaders.
namespace Zt::Missing {

class Field_Missing {
  public:
    // The shader table of a field by its name in any case; empty for a field without one.
    static std::vector<MissingFieldSuit> getMissing(const std::string& fieldName);
    static void MakeUp(const std::string& fieldName);
};

}  // namespace Zt::Missing
