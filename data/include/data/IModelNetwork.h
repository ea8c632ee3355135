// Base of the data core's network proxies: the run-time state it hands out by type.
#pragma once

namespace Zt::Data {

class IModelNetwork {
  public:
    virtual ~IModelNetwork() = default;
};

}  // namespace Zt::Data
