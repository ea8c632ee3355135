// The text table by id (JSON lines).
#pragma once

#include "config/KVConfigBase.h"
#include "config/StringConfigData.h"

namespace Zt::Data {

class StringProxy : public KVConfigBase<int, StringConfigData> {
  public:
    std::string configFileName() const override { return "String.cfg"; }
    const char* proxyName() const override { return "StringProxy"; }
    // The row's text, or the empty text for an id not in the table.
    std::string Text(int id) const {
        auto row = get(id);
        return row ? row->text : std::string();
    }
    std::string Text(StringEnum id) const { return Text(static_cast<int>(id)); }
};

}  // namespace Zt::Data
