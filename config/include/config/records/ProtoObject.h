// Root of every record class the record serializer knows, and the nullable forms the wire rules need.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zt::Protobuf {

class ProtoObject {
  public:
    virtual ~ProtoObject() = default;
};

// A string that can be null: null is not written, an empty one is written with length 0.
using NullableString = std::optional<std::string>;
// An array that can be null; record arrays hold pointers that can be null too.
template <class T>
using Array = std::optional<std::vector<T>>;

}  // namespace Zt::Protobuf
