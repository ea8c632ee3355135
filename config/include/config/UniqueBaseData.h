// The base of the JSON rows of the keyed JSON tables; plain records derive from BaseData.
#pragma once

#include "frame/core/BaseData.h"

namespace Zt::Data {

template <class K>
class UniqueBaseData : public BaseData {
  public:
    virtual K getKey() const = 0;
};

}  // namespace Zt::Data
