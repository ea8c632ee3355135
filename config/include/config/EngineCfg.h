// The engine configuration's JSON form: one object whose keys are the field names.
#pragma once

#include <nlohmann/json.hpp>

#include "frame/core/EngineCfg.h"

namespace Zt::Data {

// Keys left out keep their defaults; a key of the wrong type fails the whole read.
void from_json(const nlohmann::json& j, EngineCfg& c);
void to_json(nlohmann::json& j, const EngineCfg& c);

}  // namespace Zt::Data
