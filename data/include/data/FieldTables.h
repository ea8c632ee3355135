// The field tables ("ReadWritePath/Config/{0}.cfg") as the data service caches them. Their records and family
// containers belong to the configuration tables, which sit above this library; they plug in by specialising
// FieldTableCodec for each family container type:
//
//   template <> struct tarnix::FieldTableCodec<ProTargetDataFamily> {
//       using Record = ProTargetDataCfg;
//       // The record serializer's reader; throws on bytes it cannot read.
//       static std::shared_ptr<ProTargetDataFamily> Read(const std::string& bytes);
//       // The record serializer's writer.
//       static std::string Write(const ProTargetDataFamily& family);
//       // getElement(): the records in array order; empty when the family holds no array.
//       static std::vector<std::shared_ptr<Record>> Elements(const ProTargetDataFamily& family);
//       // newContainer(records.size()) then addElement for each record, in order.
//       static std::shared_ptr<ProTargetDataFamily> Build(const std::vector<std::shared_ptr<Record>>&
//       records);
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/InsertionOrderedMap.h"

namespace tarnix {

template <class Family>
struct FieldTableCodec;

template <class Record>
using KeyedCfgs = InsertionOrderedMap<int32_t, std::shared_ptr<Record>>;
template <class Record>
using ListCfgs = std::vector<std::shared_ptr<Record>>;
template <class Record>
using GroupedCfgs = InsertionOrderedMap<int32_t, ListCfgs<Record>>;

// Look-ups over the target, target-group and challenge tables (for tools). The projections read a record's
// GroupID, TargetID or FieldID.

// For each group record in file order whose group is `groupId`, the target record of its target id. A target
// id missing from `targets` throws std::out_of_range, as indexing the table does.
template <class Target, class Group, class GroupOf, class TargetOf>
ListCfgs<Target> GetTargetCfgsByGroupId(const ListCfgs<Group>& groups, const KeyedCfgs<Target>& targets,
                                        int32_t groupId, GroupOf groupOf, TargetOf targetOf) {
    ListCfgs<Target> out;
    for (const auto& g : groups)
        if (static_cast<int32_t>(groupOf(*g)) == groupId)
            out.push_back(targets.at(static_cast<int32_t>(targetOf(*g))));
    return out;
}

// True when some group record pairs `groupId` with `targetId`.
template <class Group, class GroupOf, class TargetOf>
bool ExistTragetGroupCfg(const ListCfgs<Group>& groups, int32_t groupId, int32_t targetId, GroupOf groupOf,
                         TargetOf targetOf) {
    for (const auto& g : groups)
        if (static_cast<int32_t>(groupOf(*g)) == groupId && static_cast<int32_t>(targetOf(*g)) == targetId)
            return true;
    return false;
}

// The first challenge record, in the table's order, for the field; null when none.
template <class Challenge, class FieldOf>
std::shared_ptr<Challenge> GetChallengeDataByFieldId(const KeyedCfgs<Challenge>& challenges, int32_t fieldId,
                                                     FieldOf fieldOf) {
    for (const auto& [id, c] : challenges)
        if (static_cast<int32_t>(fieldOf(*c)) == fieldId) return c;
    return nullptr;
}

}  // namespace tarnix
