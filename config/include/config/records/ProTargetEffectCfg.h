// The target-effect record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTargetEffectCfg : public ProConfig {
  public:
    ProTargetEffectCfg() { op = OP::TargetEffect; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    // A name missing from the input stays null after reading, so test it before dereferencing it.
    // An empty name that was written comes back as empty, not null.
    NullableString ActivateEffName, ActivateSoundName, DeathEffName, DeathSoundName, HitEffRing, HitEffName,
        HitBaseSoundName, HitSoundName;
};

class ProTargetEffectFamily final : public ProFamily<ProTargetEffectCfg> {};

}  // namespace Zt::Protobuf
