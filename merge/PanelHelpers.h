// The panels' click callbacks that hold their panel weakly, and their text setter.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "merge/MergeUi.h"

namespace {
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}

using merge::ui::SetText;
}  // namespace
