/*
 * Registers MeshFilter as a Component whose shared mesh can be read and set by name.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(MeshFilter) {
    using namespace engine;
    ComponentTypes::Define<MeshFilter>("MeshFilter")
        .Base<Component>()
        .Prop("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh);
}
