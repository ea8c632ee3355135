/*
 * Finds the bow's animation, works out how long a shot flies in a straight line, and registers the
 * Bow and RotateBow components with their named fields.
 */
#include "shooting/weapons/Bow.h"

#include <cmath>
#include <exception>

#include "config/loader/ResLoaderMgr.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "frame/scene/HostUtils.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/RotateBow.h"

// Searches for the child on every call and keeps no cached result; a bow without that child yields
// null.
engine::Animation* Bow::animNode() const {
    engine::Transform* n = HostUtils::FindChild(&transform(), "anim_node");
    return n ? n->gameObject().GetComponent<engine::Animation>() : nullptr;
}

float Bow::GetTotalFlightTime(engine::Vector3 start, engine::Vector3 dest, float velocity) {
    // A speed this close to zero never arrives, so the division is skipped. Otherwise a distance
    // of 30 at velocity 60 gives 0.5.
    if (std::fabs(velocity) < 1e-6f) return std::numeric_limits<float>::infinity();
    return (dest - start).magnitude() / velocity;
}

ENGINE_COMPONENT_TYPES(Bow) {
    using engine::ComponentTypes;
    ComponentTypes::Define<Bow>("Bow")
        .Base<engine::Component>()
        .Field("crossHair", &Bow::mTransCrossHair)
        .Field("arrowObj", &Bow::arrowObj)
        .Field("MAX_DISTANCE", &Bow::MAX_DISTANCE);
    ComponentTypes::Define<RotateBow>("RotateBow")
        .Base<engine::Component>()
        .Field("speed", &RotateBow::speed);
}
