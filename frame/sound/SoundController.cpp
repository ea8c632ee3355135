/*
 * Plays and stops audio sources by the name of the child object that carries them, and fronts the
 * sound switch kept by SoundHooks. Start fills the name table, so Play and Stop find nothing
 * before it has run.
 */
#include "frame/sound/SoundController.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/sound/SoundHooks.h"

bool SoundController::IsSoundOn() {
    return Zt::Sound::SoundHooks::IsSoundOn();
}
void SoundController::setIsSoundOn(bool on) {
    Zt::Sound::SoundHooks::SetSoundOn(on);
}

void SoundController::Awake() {
    _instance = this;
}

void SoundController::Start() {
    for (auto* s : gameObject().GetComponentsInChildren<engine::AudioSource>(false))
        if (&s->gameObject() != &gameObject()) sounds[s->gameObject().name()] = s;
}

void SoundController::Play(const std::string& name, float delaySecs) {
    // The switch gates new plays only. Stop doesn't look at it, so a sound can still be ended
    // after the switch goes off.
    if (!IsSoundOn()) return;
    auto it = sounds.find(name);
    if (it == sounds.end() || !it->second) {
        engine::Debug::LogError("Cant get sound: " + name);
        return;
    }
    engine::AudioSource* s = it->second.get();
    // A source that is still playing runs on and isn't restarted.
    if (s->isPlaying()) return;
    if (delaySecs > 0)
        s->PlayDelayed(delaySecs);
    else
        s->Play();
}

void SoundController::Stop(const std::string& name) {
    auto it = sounds.find(name);
    if (it != sounds.end() && it->second) it->second->Stop();
}

ENGINE_COMPONENT_TYPES(SoundController) {
    engine::ComponentTypes::Define<SoundController>("SoundController")
        .Base<engine::Component>()
        .Field("bgm", &SoundController::bgm);
}
