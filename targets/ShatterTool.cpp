/*
 * Splits an object into two copies on either side of the shot's line and destroys the original.
 * generation counts the splits and stops them at generationLimit.
 */
#include "targets/ShatterTool.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

bool ShatterTool::Shatter(engine::Vector3 point, engine::Vector3 origin) {
    if (generation >= generationLimit) return false;
    engine::Vector3 along = point - origin;
    if (along.magnitude() < 1e-5f) return false;
    // A shot along +z gives the normal (1, 0, 0). A vertical shot gives a zero cross product,
    // hence the fixed x axis below.
    engine::Vector3 normal = engine::Vector3::Cross(engine::Vector3{0, 1, 0}, along);
    if (normal.magnitude() < 1e-5f) normal = {1, 0, 0};
    normal = normal.normalized();
    engine::Transform& t = transform();
    const engine::Vector3 at = t.position();
    // Raised before the copies are made, so that they can carry the new count.
    ++generation;
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* piece =
            engine::Instantiate(&gameObject(), at + normal * (side * separation), t.rotation(), t.parent());
        piece->setName(gameObject().name() + (side < 0 ? "_a" : "_b"));
        piece->transform().setLocalScale(t.localScale());
    }
    engine::Destroy(&gameObject());
    return true;
}
