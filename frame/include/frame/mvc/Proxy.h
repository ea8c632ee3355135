// A named holder of data, registered with the facade.
#pragma once

#include <any>
#include <string>

namespace ZtCore {

class Proxy {
  public:
    explicit Proxy(std::string name, std::any data = {}) : name_(std::move(name)), data_(std::move(data)) {}
    virtual ~Proxy() = default;
    const std::string& ProxyName() const { return name_; }
    std::any& Data() { return data_; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}

  private:
    std::string name_;
    std::any data_;
};

}  // namespace ZtCore
