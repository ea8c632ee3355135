// The small steps the battle's offer and result panels take on widgets they may lack.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

namespace battle::detail {

inline void SetShown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

// The "no ads ready" tip, when the tips are up.
inline void NoAdsTip() {
    if (screens::UITips* t = screens::UIManager::uiTips.get()) t->PlayAnimation(screens::TipType::NoAds);
}

}  // namespace battle::detail
