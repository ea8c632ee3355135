// The table of sounds by sound number, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProSoundCfg.h"

namespace Zt::Data {

class SoundProxy : public KVProtoBase<Protobuf::ProSoundCfg, Protobuf::ProSoundFamily> {
  public:
    std::string configFileName() const override { return "Sound.cfg"; }
    const char* proxyName() const override { return "SoundProxy"; }
};

}  // namespace Zt::Data
