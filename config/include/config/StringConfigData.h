// One row of the text table (JSON), and the keys the game names.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "config/UniqueBaseData.h"

namespace Zt::Data {

enum class StringEnum : int { Login = 1 };

class StringConfigData : public UniqueBaseData<int> {
  public:
    int ID = 0;
    std::string text;
    int getKey() const override { return ID; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StringConfigData, ID, text)

}  // namespace Zt::Data
