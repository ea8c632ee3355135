#pragma once

#include <string>

#include "engine/Component.h"

// Unpacks the persistent root's "ReadWritePath.zip" into `targetFolder` without its leading
// "StreamingAssets".
class UnzipTest : public engine::Component {
  public:
    std::string targetFolder;
    std::string zipPath;  // the persistent root's "ReadWritePath.zip" when empty
    bool unpacked = false;
    void Start() override;
};
