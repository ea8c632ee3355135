/*
 * Registers a component that asks the engine to destroy it as soon as it awakes.
 */
#include "devtools/TestDrawGizmos.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

void TestDrawGizmos::Awake() {
    engine::Destroy(this);
}

ENGINE_COMPONENT_TYPES(TestDrawGizmos) {
    engine::ComponentTypes::Define<TestDrawGizmos>("TestDrawGizmos").Base<engine::Component>();
}
