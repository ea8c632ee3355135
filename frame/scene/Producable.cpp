#include "frame/scene/Producable.h"

#include "engine/ComponentTypes.h"

// Registered so that scene and blueprint files can carry it with its values.
ENGINE_COMPONENT_TYPES(Producable) {
    engine::ComponentTypes::Define<Producable>("Producable")
        .Base<engine::Component>()
        .Field("id", &Producable::id)
        .Field("profitPerSecond", &Producable::profitPerSecond);
}
