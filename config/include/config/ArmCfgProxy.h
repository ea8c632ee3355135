// The arm table: one built-in record, no file.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProArmCfg.h"

namespace Zt::Data {

// Supplies its table from code: loadFromConfig builds a single record under key 1 and reports
// success without opening the file that configFileName names.
class ArmCfgProxy : public KVProtoBase<Protobuf::ProArmCfg, Protobuf::ProArmCfgFamilly> {
  public:
    std::string configFileName() const override { return "Dont.cfg"; }
    const char* proxyName() const override { return "ArmCfgProxy"; }
    bool loadFromConfig() override {
        auto arm = std::make_shared<Protobuf::ProArmCfg>();
        arm->ID = 1;
        arm->ResourceName = "Arm";
        arm->BowNodeName = "weapon_mount";
        // Built apart and then moved in, so loading again replaces the table.
        Map fresh;
        fresh.set(arm->ID, arm);
        instance = std::move(fresh);
        return true;
    }
};

}  // namespace Zt::Data
