/*
 * Registers the collider tags by name and the ColliderInfo component with its mCollider field, so
 * the engine's type table can map these strings to values. Max is registered like the body parts,
 * and a new tag needs its own entry here to be known by name.
 */
#include "battle/ColliderInfo.h"

#include "battle/ZombieBeAttackContrl.h"
#include "engine/ComponentTypes.h"

using Tag = ZombieBeAttackContrl::ColliderTag;

ENGINE_COMPONENT_TYPES(ColliderInfo) {
    engine::ComponentTypes::DefineEnum<Tag>({{"Head", Tag::Head},
                                             {"ArmLeft", Tag::ArmLeft},
                                             {"ArmRight", Tag::ArmRight},
                                             {"Chest", Tag::Chest},
                                             {"LegLeft", Tag::LegLeft},
                                             {"LegRight", Tag::LegRight},
                                             {"Max", Tag::Max}});
    engine::ComponentTypes::Define<ColliderInfo>("ColliderInfo")
        .Base<engine::Component>()
        .Field("mCollider", &ColliderInfo::mCollider);
}
