/*
 * Plays a guidance overlay in two stages: an intro clip, then a second clip while the close button
 * grows to full size. The "PlayAni" event starts it, and the close button destroys the object.
 */
#include "screens/NewGuidance.h"

#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "screens/Panels.h"

namespace screens {

NewGuidance::NewGuidance() {
    AddEventHandler("PlayAni", [this] { PlayAni(); });
}

void NewGuidance::Start() {
    // The listener goes through a Ref, so a click after destruction has no effect.
    engine::Ref<NewGuidance> self(this);
    if (btnClose)
        listeners_ += btnClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void NewGuidance::PlayAni() {
    // An animation set beforehand is kept, and the lookup on this object is only the fallback.
    if (!ani) ani = GetComponent<engine::Animation>();
    if (!ani) return;
    Trace("guidance: shown");
    ani->Play("GuideStart");
    engine::AnimationClip* intro = ani->GetClip("GuideStart");
    // Without an intro clip the delay is 0 and the second stage follows without a wait.
    float length = intro ? intro->length() : 0;
    engine::Ref<NewGuidance> self(this);
    // Tied to the overlay: a closed one does nothing more.
    engine::Tweens::DelayedCall(length, [self] {
        if (!self) return;
        if (self->btnClose)
            engine::Tweens::Scale(self->btnClose->transform(), engine::Vector3{1, 1, 1}, CloseGrow);
        if (self->ani) self->ani->Play("GuideAnimation");
    }).SetTarget(this);
}

void NewGuidance::Close() {
    Trace("guidance: closed");
    engine::Destroy(&gameObject());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(NewGuidance) {
    using screens::NewGuidance;
    engine::ComponentTypes::Define<NewGuidance>("NewGuidance")
        .Base<engine::Component>()
        .Field("btnClose", &NewGuidance::btnClose)
        .Field("ani", &NewGuidance::ani);
}
