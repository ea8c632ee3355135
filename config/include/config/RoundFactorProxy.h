// Round factors (wind and target groups of each round), keyed by id and grouped by their group.
#pragma once

#include <vector>

#include "config/KVProtoBase.h"
#include "config/records/ProRoundFactorGCfg.h"

namespace Zt::Data {

class RoundFactorProxy : public KVProtoBase<Protobuf::ProRoundFactorGCfg, Protobuf::ProRoundFactorGFamliy> {
  public:
    using List = std::vector<std::shared_ptr<Protobuf::ProRoundFactorGCfg>>;
    OrderedMap<int, List> group;

    std::string configFileName() const override { return "RoundFactorGroup.cfg"; }
    const char* proxyName() const override { return "RoundFactorProxy"; }
    bool loadFromConfig() override {
        bool ok = KVProtoBase::loadFromConfig();
        group = GroupRecords(
            instance, [](const auto& r) { return r->GroupID; }, [](const auto& r) { return r; });
        return ok;
    }
    // The group's records, or null.
    const List* getGroup(int groupId) const { return group.find(groupId); }
};

}  // namespace Zt::Data
