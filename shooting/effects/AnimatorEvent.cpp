/*
 * Relays animation events: one broadcasts that the scope opens, the other plays the reload sound
 * if needReload is set.
 */
#include "shooting/effects/AnimatorEvent.h"

#include "engine/Messenger.h"
#include "shooting/weapons/WeaponSounds.h"

void AnimatorEvent::OnOpenWeaponScope() {
    engine::Messenger::Broadcast("ON_SWITCH_SCOPE", true);
}

void AnimatorEvent::PlayReloadSound() {
    if (needReload) WeaponSounds::Play("clip_sidefront", 0);
}
