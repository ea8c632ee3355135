/*
 * Registers the scene data components together, with the enum that MaterialType uses. Only the
 * fields named here are registered, so a new field that scene files should carry needs its own
 * entry.
 */
#include "frame/scene/SceneDataComponents.h"

#include "engine/ComponentTypes.h"

// Registered so that scene and blueprint files can carry them with their values.
ENGINE_COMPONENT_TYPES(SceneDataComponents) {
    // MaterialType.cpp holds the same list; a value added or renamed there must be changed here as
    // well.
    engine::ComponentTypes::DefineEnum<MaterialTypeEnum>({{"Plaster", MaterialTypeEnum::Plaster},
                                                          {"Metall", MaterialTypeEnum::Metall},
                                                          {"Folliage", MaterialTypeEnum::Folliage},
                                                          {"Rock", MaterialTypeEnum::Rock},
                                                          {"Wood", MaterialTypeEnum::Wood},
                                                          {"Brick", MaterialTypeEnum::Brick},
                                                          {"Concrete", MaterialTypeEnum::Concrete},
                                                          {"Dirt", MaterialTypeEnum::Dirt},
                                                          {"Glass", MaterialTypeEnum::Glass},
                                                          {"Water", MaterialTypeEnum::Water}});
    engine::ComponentTypes::Define<Data>("Data").Base<engine::Component>().Field("spacecount",
                                                                                 &Data::spacecount);
    // Producable.cpp registers the same name and fields, so changes to either belong in both
    // places.
    engine::ComponentTypes::Define<Producable>("Producable")
        .Base<engine::Component>()
        .Field("id", &Producable::id)
        .Field("profitPerSecond", &Producable::profitPerSecond);
    engine::ComponentTypes::Define<MaterialType>("MaterialType")
        .Base<engine::Component>()
        .Field("TypeOfMaterial", &MaterialType::TypeOfMaterial);
    // HostDistance registers no fields, only its name and base.
    engine::ComponentTypes::Define<HostDistance>("HostDistance").Base<engine::Component>();
}
