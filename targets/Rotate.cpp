/*
 * Turns the object about y by 100 degrees per second, advancing a stored angle instead of reading
 * it back.
 */
#include "targets/Rotate.h"

#include "engine/Application.h"
#include "engine/Transform.h"

void Rotate::Start() {
    const engine::Vector3 e = transform().eulerAngles();
    angle_x = e.x, angle_y = e.y, angle_z = e.z;
}

void Rotate::Update() {
    angle_y += engine::Time::deltaTime() * 100;
    transform().setEulerAngles({angle_x, angle_y, angle_z});
}
