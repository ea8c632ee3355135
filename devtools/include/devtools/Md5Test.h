// Writes the asset-bundle manifest (every "*.ab" file's name and MD5) behind the object of "Engine.cfg".
#pragma once

#include <memory>
#include <string>

#include "config/records/ProManifestFamily.h"

namespace Zt::Test {

class Md5Test {
  public:
    // Bundles under "<ProjectPath>/Assets/StreamingAssets", the manifest into
    // "<ProjectPath>/StreamingAssets/ReadWritePath/Config/Engine.cfg". The file is replaced whole: its bytes
    // up to and including the first "}", then the manifest, nothing after. False (with a log line) when a
    // non-empty file holds no "}" or the write fails; the old file then stays.
    static bool generateAbMd5(const std::string& ProjectPath);

    // The manifest found behind the object of an engine configuration's bytes; null when there is none.
    static std::shared_ptr<Protobuf::ProManifestFamily> ReadManifest(const std::string& engineCfgBytes);
};

}  // namespace Zt::Test
