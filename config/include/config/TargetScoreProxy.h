// Target scores: the score list of each score group.
#pragma once

#include <vector>

#include "config/KVProtoBase.h"
#include "config/records/ProTargetScore.h"

namespace Zt::Data {

// Loads the score records and rebuilds, after each load, a per-group list that keeps only the
// Score values, in table order. The lookups read that list, so they find nothing before
// loadFromConfig has run.
class TargetScoreProxy : public KVProtoBase<Protobuf::ProTargetScore, Protobuf::ProTargetScoreFamily> {
  public:
    OrderedMap<int, std::vector<int>> group;

    std::string configFileName() const override { return "TargetScore.cfg"; }
    const char* proxyName() const override { return "TargetScoreProxy"; }
    bool loadFromConfig() override {
        bool ok = KVProtoBase::loadFromConfig();
        group = GroupRecords(
            instance, [](const auto& r) { return r->GroupID; }, [](const auto& r) { return r->Score; });
        return ok;
    }
    const std::vector<int>* getByGroup(int groupId) const { return group.find(groupId); }
    int getByGroupCnt(int groupId) const {
        // An unknown group counts as 0, whereas getByGroup tells it apart by returning null.
        auto* list = group.find(groupId);
        return list ? static_cast<int>(list->size()) : 0;
    }
};

}  // namespace Zt::Data
