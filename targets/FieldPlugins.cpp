/*
 * Describes the field plugin components to the engine's type registry and offers
 * LinkFieldPluginTypes for the combined link call. BaseField is defined before the plugins that
 * name it as their base, and only plugins with bound members list fields.
 */
#include "engine/ComponentTypes.h"
#include "targets/BaseField.h"
#include "targets/FactoryPlugin.h"
#include "targets/FlagCloth.h"
#include "targets/GarageKPPlugin.h"
#include "targets/GaragePlugin.h"
#include "targets/HarbourPlugin.h"
#include "targets/MilitaryPlugin.h"
#include "targets/OutFactoryPlugin.h"
#include "targets/StadiumPlugin.h"
#include "targets/StadiumPluginEx.h"
#include "targets/TargetComponentTypes.h"

ENGINE_COMPONENT_TYPES(FieldPlugins) {
    using engine::ComponentTypes;
    ComponentTypes::Define<BaseField>("BaseField").Base<engine::Component>();
    ComponentTypes::Define<GaragePlugin>("GaragePlugin").Base<BaseField>();
    ComponentTypes::Define<GarageKPPlugin>("GarageKPPlugin").Base<BaseField>();
    ComponentTypes::Define<HarbourPlugin>("HarbourPlugin").Base<BaseField>();
    ComponentTypes::Define<OutFactoryPlugin>("OutFactoryPlugin")
        .Base<BaseField>()
        .Field("Daylight", &OutFactoryPlugin::Daylight);
    ComponentTypes::Define<MilitaryPlugin>("MilitaryPlugin").Base<BaseField>();
    ComponentTypes::Define<FactoryPlugin>("FactoryPlugin")
        .Base<BaseField>()
        .Field("EnemyRoutesRoot", &FactoryPlugin::EnemyRoutesRoot);
    ComponentTypes::Define<FlagCloth>("FlagCloth").Base<engine::Component>();
    // The strings are the registered keys, so "Vertial_Flag" has to keep this spelling for data
    // stored under it.
    ComponentTypes::Define<StadiumPlugin>("StadiumPlugin")
        .Base<BaseField>()
        .Field("Horizontal_Flag", &StadiumPlugin::Horizontal_Flag)
        .Field("Vertial_Flag", &StadiumPlugin::Vertial_Flag);
    ComponentTypes::Define<StadiumPluginEx>("StadiumPluginEx").Base<BaseField>();
}

// The suffix has to stay equal to the name given to ENGINE_COMPONENT_TYPES above.
int skarnwell_types_FieldPlugins();

namespace targets {
// Calling into this object file makes the linker keep it, and its registrations, when it comes
// from a static library.
int LinkFieldPluginTypes() {
    return skarnwell_types_FieldPlugins();
}
}  // namespace targets
