/*
 * Registers the tab's button and weapon type under their field names, so that blueprint files can
 * fill them.
 */
#include "economy/WeaponTypeTab.h"

#include "engine/Component.h"
#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(WeaponTypeTab) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponTypeTab>("WeaponTypeTab")
        .Base<engine::Component>()
        .Field("btn", &WeaponTypeTab::btn)
        .Field("weaponType", &WeaponTypeTab::weaponType);
}
