/*
 * Gives typed access to the tables that DataService holds. Each accessor passes a table name, a
 * record family type and, where one is needed, a function that yields the record's key. The
 * lookups join these tables through generic helpers, which get at the group, target and field IDs
 * through small lambdas. The save methods name the table and family again, so both must agree with
 * the accessor.
 */
#include "config/DataServiceCfgs.h"

#include "config/FamilyTableCodec.h"

namespace tarnix {

namespace {
using namespace Zt::Protobuf;

// Reading, refreshing and saving a table all go by the same constant, so a name changes in one
// place.
constexpr const char* TargetData = "TargetData";
constexpr const char* TargetGroup = "TargetGroup";
constexpr const char* FieldData = "FieldData";
constexpr const char* FieldShapeData = "FieldShapeData";
constexpr const char* ChallengeData = "ChallengeData";
constexpr const char* ItemEffect = "ItemEffect";

DataService& Service() {
    return *DataService::instance();
}
// Generic, so that one function serves the different record types keyed by their ID field.
auto ById = [](const auto& r) { return r.ID; };
auto GroupOf = [](const ProTargetGroupCfg& g) { return g.GroupID; };
auto TargetOf = [](const ProTargetGroupCfg& g) { return g.TargetID; };
}  // namespace

KeyedCfgs<ProTargetDataCfg>& DataServiceCfgs::targetDataCfgs() {
    return Service().keyedCfgs<ProTargetDataFamily>(TargetData, ById, true);
}
ListCfgs<ProTargetGroupCfg>& DataServiceCfgs::targetGroupCfgs() {
    return Service().listCfgs<ProTarGroupFamily>(TargetGroup);
}
KeyedCfgs<ProFieldDataCfg>& DataServiceCfgs::fieldDataCfgs() {
    return Service().keyedCfgs<ProFieldDataFamliy>(FieldData, ById, true);
}
KeyedCfgs<ProFieldShapeDataCfg>& DataServiceCfgs::fieldShapeCfgs() {
    return Service().keyedCfgs<ProFieldShapeFamliy>(FieldShapeData, ById, false);
}
KeyedCfgs<ProChallengeData>& DataServiceCfgs::challengeDataCfgs() {
    return Service().keyedCfgs<ProChallengeDataFamilly>(ChallengeData, ById, true);
}
// The group key is the effect type as a number, so records of the same type share a group.
GroupedCfgs<ProItemEffect>& DataServiceCfgs::itemEffectCfgs() {
    return Service().groupedCfgs<ProItemEffFamilly>(
        ItemEffect, [](const ProItemEffect& e) { return static_cast<int32_t>(e.EffectType); });
}

// The tarnix:: prefix is needed: inside this method the plain name would find the member itself
// instead of the free function.
ListCfgs<ProTargetDataCfg> DataServiceCfgs::GetTargetCfgsByGroupId(int targetGroupId) {
    return tarnix::GetTargetCfgsByGroupId(targetGroupCfgs(), targetDataCfgs(), targetGroupId, GroupOf,
                                          TargetOf);
}
void DataServiceCfgs::RefreshTargetGroupCfgs() {
    Service().RefreshCfgs(TargetGroup);
}
bool DataServiceCfgs::ExistTragetGroupCfg(int groupId, int targetId) {
    return tarnix::ExistTragetGroupCfg(targetGroupCfgs(), groupId, targetId, GroupOf, TargetOf);
}
// The search goes by FieldID, whereas the table itself is keyed by ID.
std::shared_ptr<ProChallengeData> DataServiceCfgs::GetChallengeDataByFieldId(int fieldId) {
    return tarnix::GetChallengeDataByFieldId(challengeDataCfgs(), fieldId,
                                             [](const ProChallengeData& c) { return c.FieldID; });
}

// The write-backs save what the tables hold, so a table not read yet is read first: saving it never
// empties its file.
void DataServiceCfgs::SaveChallengeData() {
    challengeDataCfgs();
    Service().SaveKeyedCfgs<ProChallengeDataFamilly>(ChallengeData);
}
void DataServiceCfgs::SaveFieldData() {
    Service().SaveKeptFamily<ProFieldDataFamliy>(FieldData);
}
void DataServiceCfgs::SaveTargetData() {
    targetDataCfgs();
    Service().SaveKeyedCfgs<ProTargetDataFamily>(TargetData);
}
void DataServiceCfgs::SaveTargetGroupData() {
    targetGroupCfgs();
    Service().SaveListCfgs<ProTarGroupFamily>(TargetGroup);
}

}  // namespace tarnix
