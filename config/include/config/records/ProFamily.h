// A family container of configuration records, and the container interface it implements.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/records/ProConfig.h"
#include "config/records/ProtoObject.h"
#include "engine/Object.h"

namespace Zt::Protobuf {

class IElement {
  public:
    virtual ~IElement() = default;
    // The element array as base records (a new list of the same pointers; empty optional when F is null).
    virtual Array<std::shared_ptr<ProConfig>> getElement() const = 0;
    virtual void newContainer(int capacity) = 0;
    virtual void addElement(std::shared_ptr<ProConfig> one) = 0;
};

// A family container: one repeated field of records of type E.
template <class E>
class ProFamily : public ProConfig, public IElement {
  public:
    using Element = E;
    Array<std::shared_ptr<E>> F;

    Array<std::shared_ptr<ProConfig>> getElement() const override {
        if (!F) return std::nullopt;
        return std::vector<std::shared_ptr<ProConfig>>(F->begin(), F->end());
    }
    void newContainer(int capacity) override {
        F.emplace(static_cast<std::size_t>(capacity < 0 ? 0 : capacity));
        idx = 0;
    }
    void addElement(std::shared_ptr<ProConfig> one) override {
        auto e = std::dynamic_pointer_cast<E>(one);
        if (!e) return;
        if (!F) throw engine::Exception("Object reference not set to an instance of an object.");
        int slot = idx++;
        if (slot < 0 || static_cast<std::size_t>(slot) >= F->size())
            throw engine::Exception("Index was outside the bounds of the array.");
        (*F)[static_cast<std::size_t>(slot)] = std::move(e);
    }

  private:
    int idx = 0;
};

}  // namespace Zt::Protobuf
