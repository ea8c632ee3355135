#include "frame/scene/HostDistance.h"

#include "engine/ComponentTypes.h"

// Registered so that scene and blueprint files can carry it.
ENGINE_COMPONENT_TYPES(HostDistance) {
    engine::ComponentTypes::Define<HostDistance>("HostDistance").Base<engine::Component>();
}
