// The empty base of plain data records, such as the engine configuration.
#pragma once

namespace Zt::Data {

class BaseData {
  public:
    virtual ~BaseData() = default;
};

}  // namespace Zt::Data
