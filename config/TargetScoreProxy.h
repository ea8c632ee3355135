// Target scores: the score list of each score group.
#pragma once

#include <vector>

#include "config/KVProtoBase.h"
#include "config/records/TargetRecords.h"

namespace Zt::Data {

// Loads the score records and gathers their scores by GroupID in the order instance gives them:
// (group 1, 10), (2, 5), (1, 20) become 1: {10, 20} and 2: {5}.
class TargetScoreProxy : public KVProtoBase<Protobuf::ProTargetScore, Protobuf::ProTargetScoreFamily> {
public:
    OrderedMap<int, std::vector<int>> group;

    std::string configFileName() const override { return "TargetScore.cfg"; }
    const char* proxyName() const override { return "TargetScoreProxy"; }
    bool loadFromConfig() override {
        bool ok = KVProtoBase::loadFromConfig();
        OrderedMap<int, std::vector<int>> fresh;
        for (const auto& [key, rec] : instance) {
            std::vector<int>* list = fresh.find(rec->GroupID);
            if (!list) {
                fresh.set(rec->GroupID, {});
                // Looked up again, since the list to fill is the one inside the map.
                list = fresh.find(rec->GroupID);
            }
            list->push_back(rec->Score);
        }
        // Replaces the old groups, so a reload doubles nothing; pointers obtained from getByGroup
        // before it must not be used afterwards.
        group = std::move(fresh);
        return ok;
    }
    const std::vector<int>* getByGroup(int groupId) const { return group.find(groupId); }
    int getByGroupCnt(int groupId) const {
        auto* list = group.find(groupId);
        return list ? static_cast<int>(list->size()) : 0;
    }
};

}  // namespace Zt::Data
