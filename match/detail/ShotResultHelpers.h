// What the shot result widgets share: showing and hiding their parts.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace shot_results::detail {
inline void Shown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
inline void ShownText(engine::Text* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
}  // namespace shot_results::detail
