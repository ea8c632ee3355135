/*
 * Holds the two parts of a drop, hidden and back at their local origin after waking or a reset,
 * until the parachute alone is switched on.
 */
#include "merge/AirDrop.h"

#include "engine/ComponentTypes.h"
#include "merge/MergeUi.h"

using namespace merge::ui;

void AirDrop::Awake() {
    Reset();
}

void AirDrop::Reset() {
    // An unset part is skipped.
    for (auto* g : {parachute.get(), box.get()})
        if (g) {
            g->SetActive(false);
            g->transform().setLocalPosition({0, 0, 0});
        }
}

void AirDrop::TrunOnParachute() {
    Show(parachute.get(), true);
}

ENGINE_COMPONENT_TYPES(AirDrop) {
    engine::ComponentTypes::Define<AirDrop>("AirDrop")
        .Base<engine::Component>()
        .Field("parachute", &AirDrop::parachute)
        .Field("box", &AirDrop::box);
}
