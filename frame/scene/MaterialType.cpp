/*
 * Registers the names of the MaterialTypeEnum values and then the MaterialType component, whose
 * registered field TypeOfMaterial carries the material.
 */
#include "frame/scene/MaterialType.h"

#include "engine/ComponentTypes.h"

// Registered so that scene and blueprint files can carry it with its value.
ENGINE_COMPONENT_TYPES(MaterialType) {
    // The strings are the names the values are registered under, odd spellings such as "Metall"
    // and "Folliage" included, so respelling one changes the registered name.
    // SceneDataComponents.cpp registers the same list; keep the two alike.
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
    engine::ComponentTypes::Define<MaterialType>("MaterialType")
        .Base<engine::Component>()
        .Field("TypeOfMaterial", &MaterialType::TypeOfMaterial);
}
