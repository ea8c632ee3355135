/*
 * Stands for one point on a path: postion gives the position of the object's own transform, and
 * four fields are registered by name.
 */
#include "battle/PathPointInfo.h"

#include "engine/ComponentTypes.h"

engine::Vector3 PathPointInfo::postion() const {
    return transform().position();
}

ENGINE_COMPONENT_TYPES(PathPointInfo) {
    engine::ComponentTypes::Define<PathPointInfo>("PathPointInfo")
        .Base<engine::Component>()
        .Field("attackNextPoint", &PathPointInfo::attackNextPoint)
        .Field("mRadius", &PathPointInfo::mRadius)
        .Field("mTheta", &PathPointInfo::mTheta)
        .Field("mDisplay", &PathPointInfo::mDisplay);
}
