// The design data the data service holds; null without a data service.
#pragma once

#include <memory>

#include "GamePredata.pb.h"
#include "data/DataService.h"

namespace targets::detail {
inline std::shared_ptr<tarnix::data::GamePredata> Predata() {
    auto* ds = tarnix::DataService::instance();
    return ds ? ds->gamePredata() : nullptr;
}
}  // namespace targets::detail
