#include "frame/scene/Data.h"

#include "engine/ComponentTypes.h"

// Registered so that scene and blueprint files can carry it with its value.
ENGINE_COMPONENT_TYPES(Data) {
    engine::ComponentTypes::Define<Data>("Data").Base<engine::Component>().Field("spacecount",
                                                                                 &Data::spacecount);
}
