/*
 * Keeps a hit mark hidden until a shot lands, then shows either its arrow hole or its bullet
 * decal, facing along the surface normal.
 */
#include "shooting/arrows/ArrowScar.h"

#include "game/GameRandom.h"
#include "shooting/arrows/ArrowObject.h"

using engine::Vector3;

void ArrowScar::Start() {
    trans = &transform();
    gameObject().SetActive(false);
}

void ArrowScar::addParent(ArrowObject* arrow) {
    if (!arrow || !arrow->m_transHeader) return;
    transform().SetParent(arrow->m_transHeader.get(), false);
    transform().setLocalPosition(Vector3::zero());
}

void ArrowScar::showScar(Vector3 position, Vector3 normal, int weaponId) {
    bool arrowHole = weaponId == 30 || weaponId == 39;
    if (arrowScar) arrowScar->SetActive(arrowHole);
    if (bulletDecal) bulletDecal->SetActive(!arrowHole);
    gameObject().SetActive(true);
    transform().setPosition(position);
    transform().setRotation(engine::Quaternion::FromToRotation(Vector3::forward(), normal));
    // The roll comes after the normal is set, so it spins the mark about its own facing axis and
    // repeated marks look different.
    transform().Rotate(Vector3(0, 0, GameRandom::Get().Range(0.0f, 180.0f)));
}
