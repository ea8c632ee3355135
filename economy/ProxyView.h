// The match parameters and the proxy's highest level, which the prize sources read.
#pragma once

#include <cstdint>

#include "config/DataCore.h"
#include "data/PlayerProxy.h"

namespace economy::proxy_view {

// The match parameters and the proxy's highest level; a fresh default before any match.
struct ProxyView {
    Zt::Data::PlayerParameter param;
    int32_t maxlevel = 1;
};
inline ProxyView Proxy() {
    ProxyView v;
    if (auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>()) {
        v.param = proxy->param();
        v.maxlevel = proxy->maxlevel();
    }
    return v;
}

}  // namespace economy::proxy_view
