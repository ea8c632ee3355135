/*
 * Plays an arrow effect under a parent or at a position, using DelayDisable for the effect itself
 * and switching mRenderer on with a play and off with a stop.
 */
#include "shooting/arrows/ArrowFxDelay.h"

#include "engine/Transform.h"

using engine::Vector3;

void ArrowFxDelay::PlayEff(engine::Transform* parent) {
    transform().SetParent(parent, false);
    // Active first: the scheduled stop is a routine of this object.
    gameObject().SetActive(true);
    PlayEffOnly();
    if (mRenderer) mRenderer->setEnabled(true);
}

void ArrowFxDelay::PlayEff(Vector3 position, const ShootData* shot, bool /*local*/) {
    DelayDisable::PlayEff(position.x, position.y, position.z, shot, false);
    if (mRenderer) mRenderer->setEnabled(true);
}

void ArrowFxDelay::StopEff() {
    DelayDisable::StopEff();
    gameObject().SetActive(false);
    if (mRenderer) mRenderer->setEnabled(false);
}
