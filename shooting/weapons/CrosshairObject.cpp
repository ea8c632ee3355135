/*
 * Plays the crosshair model's animation clip for a bow status, finding the Animation among its
 * children when none was assigned.
 */
#include "shooting/weapons/CrosshairObject.h"

#include "data/DataService.h"
#include "engine/GameObject.h"

using engine::Vector2;
using engine::Vector3;

void CrosshairObject::Awake() {
    if (!m_anim) m_anim = gameObject().GetComponentInChildren<engine::Animation>(true);
}

void CrosshairObject::PlayAnim(Bow_Anim status) {
    // Repeating the current status does not restart its clip.
    if (status == mCurStatus) return;
    mCurStatus = status;
    const char* name = nullptr;
    float speed = 1;
    switch (status) {
        case Bow_Anim::idle:
            name = "idle";
            break;
        case Bow_Anim::pull:
            name = "pull";
            break;
        case Bow_Anim::shoot:
            name = "shoot";
            break;
        case Bow_Anim::hit:
            name = "hit";
            break;
        default:
            return;
    }
    // The hit clip keeps speed 1; the others follow the configured preparation speed, or stay at 1
    // when no game data is available.
    if (status != Bow_Anim::hit)
        if (auto d = tarnix::DataService::instance()->gamePredata()) speed = d->shootingpreparationspeed();
    if (!m_anim || !m_anim->GetState(name)) return;
    m_anim->GetState(name)->setSpeed(speed);
    m_anim->Play(name);
}
