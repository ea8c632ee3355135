// The codec of the data service's field tables over the configuration's record families: the families plug
// into the data service's caches here, where their records and the record serializer are known.
#pragma once

#include <cstdint>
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
#include "data/FieldTables.h"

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
