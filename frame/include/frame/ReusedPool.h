// A stack of reusable plain objects: taken objects are reset, stored ones are kept without limit until
// AutoResize cuts the stack back to its buffer size.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "frame/IReusedObj.h"

namespace Zt::Util {

template <class T>
class ReusedPool {
    static_assert(std::is_base_of_v<IReusedObj, T>, "pooled objects implement IReusedObj");
    static_assert(std::is_default_constructible_v<T>, "pooled objects are made without arguments");

  public:
    explicit ReusedPool(int initialBufferSize) : BUFFER_SIZE(initialBufferSize) {
        if (initialBufferSize > 0) m_objectStack.reserve(static_cast<std::size_t>(initialBufferSize));
    }

    int Count() const { return static_cast<int>(m_objectStack.size()); }

    // A new object is not reset; a reused one is.
    std::unique_ptr<T> New() {
        if (m_objectStack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> obj = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        if (!obj) obj = std::make_unique<T>();
        obj->Reset();
        return obj;
    }

    void Store(std::unique_ptr<T> obj) {
        if (obj) m_objectStack.push_back(std::move(obj));
    }

    void AutoResize() {
        if (Count() < 2 * BUFFER_SIZE) return;
        while (Count() > BUFFER_SIZE && !m_objectStack.empty()) m_objectStack.pop_back();
    }

  private:
    std::vector<std::unique_ptr<T>> m_objectStack;
    int BUFFER_SIZE;
};

}  // namespace Zt::Util
