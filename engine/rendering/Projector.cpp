/*
 * Registers Projector with the component type system, making its material, ignored layers and
 * projection settings available by name.
 */
#include "engine/rendering/Projector.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(Projector) {
    using namespace engine;
    // Orthographic size and field of view are both registered whichever projection is on, so
    // switching orthographic by name needs no other property to appear or vanish.
    ComponentTypes::Define<Projector>("Projector")
        .Base<Component>()
        .Prop("material", &Projector::material, &Projector::setMaterial)
        .Prop("ignoreLayers", &Projector::ignoreLayers, &Projector::setIgnoreLayers)
        .Prop("orthographic", &Projector::orthographic, &Projector::setOrthographic)
        .Prop("orthographicSize", &Projector::orthographicSize, &Projector::setOrthographicSize)
        .Prop("aspectRatio", &Projector::aspectRatio, &Projector::setAspectRatio)
        .Prop("nearClipPlane", &Projector::nearClipPlane, &Projector::setNearClipPlane)
        .Prop("farClipPlane", &Projector::farClipPlane, &Projector::setFarClipPlane)
        .Prop("fieldOfView", &Projector::fieldOfView, &Projector::setFieldOfView);
}
