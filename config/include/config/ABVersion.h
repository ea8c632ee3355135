// The device's test variant: which overlay of tables and asset bundles it runs with.
#pragma once

#include <string>

#include "config/EngineCfg.h"

namespace Zt::Data {

class ABVersion {
  public:
    ABVersion(std::string uuid, const EngineCfg& cfg);

    // 0 with fewer than two variants or no identifier; else the sum of the identifier's bytes modulo the
    // number of variants.
    int calculate() const;
    int kindOfVersion() const { return myVer; }
    void setKindOfVersion(int v) { myVer = v; }

    // Copies the variant's bundles and tables over the defaults in the persistent root.
    void overWriteCfg() const;
    // A replay recorded under another variant switches to it; true when the tables must be reloaded.
    bool prepareCurrentVideo(int recordVersion, int recordGroup);

    static std::string defaultCfgPath();
    static std::string verCfgPath();
    static std::string streamingPath();

    std::string uuid;
    int numOfVerKinds = 0;

  private:
    int myVer = 0;
};

}  // namespace Zt::Data
