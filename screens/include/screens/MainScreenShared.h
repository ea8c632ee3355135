// What the main screen's pieces share: the root's path for the transcript, and the player proxy.
#pragma once

#include <memory>
#include <string>

#include "config/DataCore.h"
#include "data/PlayerProxy.h"

namespace screens::mainscreen {

inline const std::string kRoot = "UnPack/GameRootNew";

inline std::shared_ptr<Zt::Data::PlayerProxy> Proxy() {
    return Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
}

}  // namespace screens::mainscreen
