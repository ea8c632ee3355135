// The shared steps of the prize screens: their clips and particle bursts, their camera and their edition's
// labels. Each step does nothing for a piece the layout lacks; what plays is named in the transcript, where a
// headless run shows what a player would see.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "screens/Panels.h"

namespace economy::fx {

// Plays `clip` on `anim` from its start; its length in seconds, 0 when there is no such clip.
inline float PlayClip(const engine::Ref<engine::Animation>& anim, const std::string& clip,
                      const std::string& screen) {
    if (!anim || !anim->GetState(clip)) return 0;
    anim->Play(clip);
    screens::Trace(screen + ": clip " + clip);
    return anim->GetClip(clip)->length();
}

// Starts the particles of a burst.
inline void PlayBurst(engine::GameObject* go, const std::string& screen) {
    if (!go) return;
    if (auto* particles = go->GetComponent<engine::ParticleSystem>()) particles->Play();
    screens::Trace(screen + ": burst " + go->name() + " plays");
}

// A copy of the effect template `fx` under `parent`, shown, with its particles played at once or, with
// `play` false, left for the caller to start. Null without a template.
inline engine::GameObject* MakeBurst(const engine::Ref<engine::GameObject>& fx, engine::Transform* parent,
                                     const std::string& screen, bool play = true) {
    if (!fx) return nullptr;
    engine::GameObject* go = engine::Instantiate(fx.get(), parent);
    if (!go) return nullptr;
    go->SetActive(true);
    if (play) PlayBurst(go, screen);
    return go;
}

// The settle bursts of the prize screens: a copy of `fx` where the template stands, playing at once, and its
// mirror across the middle (x and the turn about y flipped), playing a second later. The handle is the
// mirror's pending start, for the screen to cancel.
inline engine::RoutineHandle PlayMirrored(const engine::Ref<engine::GameObject>& fx,
                                          const std::string& screen, engine::Ref<engine::GameObject>& left,
                                          engine::Ref<engine::GameObject>& right) {
    engine::Transform* parent = fx ? fx->transform().parent() : nullptr;
    engine::GameObject* l = MakeBurst(fx, parent, screen);
    if (!l) return {};
    left = engine::Ref<engine::GameObject>(l);
    engine::GameObject* r = MakeBurst(fx, parent, screen, false);
    const engine::Vector3 p = l->transform().localPosition();
    const engine::Vector3 e = l->transform().localEulerAngles();
    r->transform().setLocalPosition({-p.x, p.y, p.z});
    r->transform().setLocalRotation(engine::Quaternion::Euler(e.x, -e.y, e.z));
    right = engine::Ref<engine::GameObject>(r);
    engine::Ref<engine::GameObject> later = right;
    return tarnix::Game::DelayedCall(
        [later, screen] {
            if (later) PlayBurst(later.get(), screen);
        },
        1.0f);
}

// Takes both bursts away.
inline void DestroyMirrored(engine::RoutineHandle& pending, engine::Ref<engine::GameObject>& left,
                            engine::Ref<engine::GameObject>& right) {
    tarnix::Game::CancelCall(pending);
    for (auto* go : {&left, &right}) {
        if (*go) engine::Destroy(go->get());
        *go = engine::Ref<engine::GameObject>();
    }
}

// The screen's canvas draws through the shop camera when the scene has one.
inline void UseShopCamera(engine::Component& screen) {
    auto* canvas = screen.GetComponent<engine::Canvas>();
    auto* cam = engine::GameObject::Find("CameraShop");
    if (canvas && cam) canvas->setWorldCamera(cam->GetComponent<engine::Camera>());
}

// Of a button's two labels the first is the Chinese edition's, the second the other one's.
inline void EditionLabel(engine::GameObject* button) {
    if (!button || button->transform().childCount() < 2) return;
    const bool cn = Global::isCnVersion();
    button->transform().GetChild(0)->gameObject().SetActive(cn);
    button->transform().GetChild(1)->gameObject().SetActive(!cn);
}

}  // namespace economy::fx
