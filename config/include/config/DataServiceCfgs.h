// The data service's six field tables over the configuration's record families.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "data/DataService.h"

namespace tarnix {

// The named tables of the data service (its singleton instance), each read on first use and kept.
class DataServiceCfgs {
  public:
    using ProTargetDataCfg = Zt::Protobuf::ProTargetDataCfg;
    using ProTargetGroupCfg = Zt::Protobuf::ProTargetGroupCfg;
    using ProFieldDataCfg = Zt::Protobuf::ProFieldDataCfg;
    using ProFieldShapeDataCfg = Zt::Protobuf::ProFieldShapeDataCfg;
    using ProChallengeData = Zt::Protobuf::ProChallengeData;
    using ProItemEffect = Zt::Protobuf::ProItemEffect;

    // "TargetData" by ID; the family is kept.
    static KeyedCfgs<ProTargetDataCfg>& targetDataCfgs();
    // "TargetGroup" in file order.
    static ListCfgs<ProTargetGroupCfg>& targetGroupCfgs();
    // "FieldData" by ID; the family is kept.
    static KeyedCfgs<ProFieldDataCfg>& fieldDataCfgs();
    // "FieldShapeData" by ID.
    static KeyedCfgs<ProFieldShapeDataCfg>& fieldShapeCfgs();
    // "ChallengeData" by ID (the level number); the family is kept.
    static KeyedCfgs<ProChallengeData>& challengeDataCfgs();
    // "ItemEffect" grouped by the number of its EffectType, each list in file order.
    static GroupedCfgs<ProItemEffect>& itemEffectCfgs();

    // For each group record of the group, the target of its TargetID; a missing target throws
    // std::out_of_range.
    static ListCfgs<ProTargetDataCfg> GetTargetCfgsByGroupId(int targetGroupId);
    // Drops the target-group list only: the next access reads "TargetGroup" again.
    static void RefreshTargetGroupCfgs();
    static bool ExistTragetGroupCfg(int groupId, int targetId);
    // The first challenge of the field in table order; null when none.
    static std::shared_ptr<ProChallengeData> GetChallengeDataByFieldId(int fieldId);

    // Write a table back, replacing its file. Challenge, target and target-group tables write what their
    // caches hold in order; the field table writes the family of its last load (throws before any load).
    static void SaveChallengeData();
    static void SaveFieldData();
    static void SaveTargetData();
    static void SaveTargetGroupData();
};

}  // namespace tarnix
