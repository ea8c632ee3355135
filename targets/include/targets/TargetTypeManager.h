#pragma once

#include <string>

// The catalogue of target blueprint names and their kinds (1 to 17 shot at, -1 props and supports).
class TargetTypeManager {
  public:
    // The kind of a blueprint name by exact text; 0 for a name the catalogue lacks.
    static int KindOf(const std::string& name);
    static int Count();
};
