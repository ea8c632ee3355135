#pragma once

#include <string>

namespace Zt::Network {

class BaseRequestParam {
  public:
    virtual ~BaseRequestParam() = default;
    // The object's JSON text.
    virtual std::string generatePara() const { return {}; }
};

}  // namespace Zt::Network
