/*
 * Passes events of the zombie's animation on to the battle: two of them go out as messenger
 * broadcasts for whoever listens, and the third plays the attack sound directly.
 */
#include "battle/ZombieAniEvent.h"

#include "battle/MonsterHits.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"

void ZombieAniEvent::Awake() {
    // Handlers are found by these texts, so the spelling must stay equal to the event names in the
    // clips.
    AddEventHandler("OnLauchAttackSkill", [this] { OnLauchAttackSkill(); });
    AddEventHandler("ZombieEmitBullet", [this] { ZombieEmitBullet(); });
    AddEventHandler("PlayAttackSound", [this] { PlayAttackSound(); });
}

void ZombieAniEvent::OnLauchAttackSkill() {
    engine::Messenger::Broadcast("ZOMBIE_READY_TO_ATTACK");
}

void ZombieAniEvent::ZombieEmitBullet() {
    engine::Messenger::Broadcast("ZOMBIE_Emit_Bullet");
}

void ZombieAniEvent::PlayAttackSound() {
    // The attack sound does not ask the sound switch.
    MonsterHits::PlaySound(mAttackAudio);
}

ENGINE_COMPONENT_TYPES(ZombieAniEvent) {
    engine::ComponentTypes::Define<ZombieAniEvent>("ZombieAniEvent")
        .Base<engine::Component>()
        .Field("mAttackAudio", &ZombieAniEvent::mAttackAudio);
}
