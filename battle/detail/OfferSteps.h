// The small steps the battle's offer and result panels take on widgets they may lack.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace battle::detail {

inline void SetShown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace battle::detail
