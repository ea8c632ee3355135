// Bases of the plain data records and of the JSON rows of the keyed JSON tables.
#pragma once

namespace Zt::Data {

class BaseData {
  public:
    virtual ~BaseData() = default;
};

template <class K>
class UniqueBaseData : public BaseData {
  public:
    virtual K getKey() const = 0;
};

}  // namespace Zt::Data
