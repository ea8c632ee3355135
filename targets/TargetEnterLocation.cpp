/*
 * Finds the ShootView when the component is initialised and moves its own transform under it. If
 * no view is found, the parent stays as it was.
 */
#include "targets/TargetEnterLocation.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"

void TargetEnterLocation::OnInit() {
    view = engine::Ref<ShootView>(engine::FindObjectOfType<ShootView>());
    if (view) transform().SetParent(&view->transform(), true);
}

ENGINE_COMPONENT_TYPES(TargetEnterLocation) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetEnterLocation>("TargetEnterLocation").Base<engine::Component>();
}
