/*
 * Turns the scene tree under EnemyRoutesRoot into EnemyRoutes on creation: one list per child,
 * holding that child's own children in order.
 */
#include "targets/FactoryPlugin.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

void FactoryPlugin::OnCreate() {
    if (!EnemyRoutesRoot) return;
    engine::Debug::Log("EnemyRoutesRoot exists");
    // Without the clear, a second run would append the same routes again.
    EnemyRoutes.clear();
    engine::Transform& root = EnemyRoutesRoot->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* route = root.GetChild(i);
        auto& points = EnemyRoutes.emplace_back();
        for (int j = 0; j < route->childCount(); ++j) points.push_back(&route->GetChild(j)->gameObject());
    }
}

ENGINE_COMPONENT_TYPES(FactoryPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<FactoryPlugin>("FactoryPlugin")
        .Base<BaseField>()
        .Field("EnemyRoutesRoot", &FactoryPlugin::EnemyRoutesRoot);
}
