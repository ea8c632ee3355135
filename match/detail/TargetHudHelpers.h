// What the target HUD's parts share.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace target_hud::detail {
inline void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace target_hud::detail
