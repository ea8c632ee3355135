/*
 * Moves its object under the one tagged Global, if there is one.
 */
#include "frame/RoutineProvider.h"

#include "engine/Transform.h"

void RoutineProvider::OnAwake() {
    if (engine::GameObject* global = engine::GameObject::FindWithTag("Global"))
        transform().SetParent(&global->transform());
}
