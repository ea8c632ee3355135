// The sound record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProSoundCfg : public ProConfig {
  public:
    ProSoundCfg() { op = OP::SoundData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString name;
    // A vol of 0 is left out when written and comes back as 0 from this default, so the default
    // must stay 0.
    float vol = 0;
};

class ProSoundFamily final : public ProFamily<ProSoundCfg> {};

}  // namespace Zt::Protobuf
