// Reads ".ab" files into engine asset bundles; installed as the engine's bundle reader.
#pragma once

#include <string>

#include "engine/AssetBundle.h"

namespace Zt::Loader {

class AbReader {
  public:
    // Null, with an error logged, when the file is missing or is not a bundle.
    static engine::AssetBundle* Read(const std::string& path);
    // Makes the engine open ".ab" files with Read. Safe to call more than once.
    static void Install();
};

}  // namespace Zt::Loader
