// The panels' click callbacks that hold their panel weakly, their text setter and the no-ads tip.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

namespace {
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}

inline void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

inline void Tip() {
    if (screens::UIManager::uiTips) screens::UIManager::uiTips->PlayAnimation(screens::TipType::NoAds);
}
}  // namespace
