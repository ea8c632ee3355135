// Item effects, kept as a list and grouped by effect type.
#pragma once

#include <array>
#include <vector>

#include "config/ArrayProtoBase.h"
#include "config/records/ProItemEffect.h"

namespace Zt::Data {

class ItemEffectProxy : public ArrayProtoBase<Protobuf::ProItemEffect, Protobuf::ProItemEffFamilly> {
  public:
    using List = std::vector<std::shared_ptr<Protobuf::ProItemEffect>>;
    static constexpr int TypeCount = static_cast<int>(Protobuf::Enum_EffectType::Max) + 1;
    // Every effect type from none to Max has a list, possibly empty.
    std::array<List, TypeCount> group;

    std::string configFileName() const override { return "ItemEffect.cfg"; }
    const char* proxyName() const override { return "ItemEffectProxy"; }
    bool loadFromConfig() override;
    // The first record of the type, or null.
    std::shared_ptr<Protobuf::ProItemEffect> first(Protobuf::Enum_EffectType effectType) const;
};

}  // namespace Zt::Data
