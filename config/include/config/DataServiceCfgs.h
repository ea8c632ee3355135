// The data service's six field tables over the configuration's record families: the families plug into the
// data service's caches here, where their records and the record serializer are known.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/FieldRecords.h"
#include "config/records/HostProtobuf.h"
#include "config/records/SoundItemRecords.h"
#include "config/records/TargetRecords.h"
#include "data/DataService.h"

namespace Zt::Data {

// A family container as the data service reads, lists, builds and writes it.
template <class Family>
struct FamilyTableCodec {
    using Record = typename Family::Element;

    // No bytes, or bytes without a record array, give a family without records.
    static std::shared_ptr<Family> Read(const std::string& bytes) {
        auto family = Protobuf::HostProtobuf::deserializeProtoObj<Family>(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        return family ? family : std::make_shared<Family>();
    }
    static std::string Write(const Family& family) {
        auto bytes = Protobuf::HostProtobuf::serializeProtoObject(std::make_shared<Family>(family));
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<std::shared_ptr<Record>> Elements(const Family& family) {
        return family.F ? *family.F : std::vector<std::shared_ptr<Record>>{};
    }
    static std::shared_ptr<Family> Build(const std::vector<std::shared_ptr<Record>>& records) {
        auto family = std::make_shared<Family>();
        family->newContainer(static_cast<int>(records.size()));
        for (const auto& r : records) family->addElement(r);
        return family;
    }
};

}  // namespace Zt::Data

template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProTargetDataFamily>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProTargetDataFamily> {};
template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProTarGroupFamily>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProTarGroupFamily> {};
template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProFieldDataFamliy>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProFieldDataFamliy> {};
template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProFieldShapeFamliy>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProFieldShapeFamliy> {};
template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProChallengeDataFamilly>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProChallengeDataFamilly> {};
template <>
struct tarnix::FieldTableCodec<Zt::Protobuf::ProItemEffFamilly>
    : Zt::Data::FamilyTableCodec<Zt::Protobuf::ProItemEffFamilly> {};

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
