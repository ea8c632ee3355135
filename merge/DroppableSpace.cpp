/*
 * Registers DroppableSpace with the engine as a component whose one registered field is
 * isOccupied.
 */
#include "merge/DroppableSpace.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(DroppableSpace) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<DroppableSpace>("DroppableSpace")
        .Base<engine::Component>()
        .Field("isOccupied", &DroppableSpace::isOccupied);
}
