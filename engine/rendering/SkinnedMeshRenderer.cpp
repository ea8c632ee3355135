/*
 * Registers SkinnedMeshRenderer with ComponentTypes on top of Renderer, so that its mesh, bones
 * and root bone are read and written by name through their getters and setters.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(SkinnedMeshRenderer) {
    using namespace engine;
    ComponentTypes::Define<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Prop("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::setSharedMesh)
        .Prop("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::setBones)
        .Prop("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::setRootBone);
}
