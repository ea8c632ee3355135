#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "targets/BaseField.h"

// The factory field's battle enemies walk the routes under `EnemyRoutesRoot`: one per child, its children the
// way points in order.
class FactoryPlugin : public BaseField {
  public:
    engine::Ref<engine::GameObject> EnemyRoutesRoot;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> EnemyRoutes;
    void OnCreate() override;
    void windTakeEffect(engine::Vector3) override {}
};
