// The small steps the screens take on widgets that a blueprint may lack: each does nothing for a missing one.
#pragma once

#include <string>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/sound/SoundManager.h"

namespace game::ui {

inline void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

inline void Say(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

// A sound of the screens: the effects channel group, once, at full volume.
inline void PlaySound(const char* name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}

// A button's click calls `fn` with `owner` while the owner lives, the connection kept in `c`.
template <class Owner, class F>
void OnClick(engine::Connections& c, const engine::Ref<engine::Button>& b, Owner* owner, F fn) {
    if (!b) return;
    engine::Ref<Owner> self(owner);
    c += b->onClick.AddListener([self, fn] {
        if (self) fn(*self);
    });
}

}  // namespace game::ui
