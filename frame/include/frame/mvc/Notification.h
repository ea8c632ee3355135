// A notification of the facade: a name, an optional body and an optional type text.
#pragma once

#include <any>
#include <string>

namespace ZtCore {

class Notification {
  public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {})
        : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

    const std::string& Name() const { return name_; }
    const std::any& Body() const { return body_; }
    const std::string& Type() const { return type_; }
    // The body as T, or null when there is none or it is of another type.
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&body_);
    }

  private:
    std::string name_;
    std::any body_;
    std::string type_;
};

}  // namespace ZtCore
