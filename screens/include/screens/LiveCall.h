// A callback that runs a member of its owner only while the owner lives.
#pragma once

#include <functional>

#include "engine/Object.h"

namespace screens::LiveCall {

template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}

}  // namespace screens::LiveCall
