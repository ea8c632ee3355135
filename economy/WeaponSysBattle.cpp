/*
 * Plays the in-match weapon panel's opening and closing clips and pauses the match in between. Its
 * owner must set weaponSys and rectBtn before calling Open, since the delayed steps use them.
 */
#include "economy/WeaponSysBattle.h"

#include "WeaponSystemSlide.h"
#include "economy/WeaponSystermEnter.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

using weapon_system::SlideX;

void WeaponSysBattle::Awake() {
    ani = engine::Ref<engine::Animation>(GetComponent<engine::Animation>());
}

void WeaponSysBattle::Start() {
    engine::Ref<WeaponSysBattle> me(this);
    if (bg)
        listeners_ += bg->onClick.AddListener([me] {
            if (me) me->Close();
        });
}

// A missing clip counts as 0 seconds, so the step after it is not held back.
float WeaponSysBattle::ClipLength(const std::string& name) const {
    engine::AnimationClip* clip = ani ? ani->GetClip(name) : nullptr;
    return clip ? clip->length() : 0;
}

void WeaponSysBattle::Open() {
    if (ani) ani->Play(OpenClip);
    engine::Ref<WeaponSysBattle> me(this);
    Invoke(
        [me] {
            if (me && me->weaponSys) me->weaponSys->PauseMatch(true);
        },
        ClipLength(OpenClip));
}

// The match resumes at the tap, before the closing clip has played.
void WeaponSysBattle::Close() {
    if (weaponSys) weaponSys->PauseMatch(false);
    // A tap while a clip runs only resumed the match.
    if (ani && ani->isPlaying()) return;
    if (ani) ani->Play(CloseClip);
    engine::Ref<WeaponSysBattle> me(this);
    Invoke(
        [me] {
            if (!me) return;
            // Copied out first, because me no longer refers to a live panel after
            // DestroyImmediate. The slide to 0 then brings back the button that OpenPanel moved
            // aside.
            engine::Ref<engine::RectTransform> button = me->rectBtn;
            engine::DestroyImmediate(&me->gameObject());
            SlideX(button.get(), 0, 0.3f);
        },
        ClipLength(CloseClip));
}

ENGINE_COMPONENT_TYPES(WeaponSysBattle) {
    engine::ComponentTypes::Define<WeaponSysBattle>("WeaponSysBattle")
        .Base<engine::Component>()
        .Field("bg", &WeaponSysBattle::bg);
}
