// Base of every configuration record and family container.
#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProConfig : public ProtoObject {
  public:
    OP op = OP::FieldData;
    // The dictionary key of the record; records with an integer ID return it.
    virtual int Key() const { return 0; }

    // Record type of each operation code; the arm record has none.
    static const std::vector<std::pair<OP, std::type_index>>& Table();
};

}  // namespace Zt::Protobuf
