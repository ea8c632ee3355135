/*
 * Registers MeshRenderer as a Renderer, adding no properties of its own.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(MeshRenderer) {
    engine::ComponentTypes::Define<engine::MeshRenderer>("MeshRenderer").Base<engine::Renderer>();
}
