/*
 * Turns the object about the up axis, scaled by frame time so the rate does not depend on frame
 * rate.
 */
#include "shooting/weapons/RotateBow.h"

#include "engine/Application.h"
#include "engine/Transform.h"

void RotateBow::Update() {
    transform().Rotate(engine::Vector3::up(), speed * engine::Time::deltaTime());
}
