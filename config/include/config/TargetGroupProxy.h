// Target groups: which targets each group holds, in table order.
#pragma once

#include <vector>

#include "config/KVProtoBase.h"
#include "config/records/ProTargetGroupCfg.h"

namespace Zt::Data {

// Reads the target table and then rebuilds a second index by GroupID over the same shared records.
// A pointer from getByGroup lasts only until the next read replaces that index.
class TargetGroupProxy : public KVProtoBase<Protobuf::ProTargetGroupCfg, Protobuf::ProTarGroupFamily> {
  public:
    using List = std::vector<std::shared_ptr<Protobuf::ProTargetGroupCfg>>;
    OrderedMap<int, List> group;

    std::string configFileName() const override { return "TargetGroup.cfg"; }
    const char* proxyName() const override { return "TargetGroupProxy"; }
    // The inherited loadFromConfig also comes through here, so the groups follow whichever
    // container was filled last.
    bool readFromLocalFile(const std::string& path, Map& container) override {
        bool ok = KVProtoBase::readFromLocalFile(path, container);
        group = GroupRecords(
            container, [](const auto& r) { return r->GroupID; }, [](const auto& r) { return r; });
        return ok;
    }
    const List* getByGroup(int groupId) const { return group.find(groupId); }
};

}  // namespace Zt::Data
