/*
 * Adds up frame time and, each time the sum passes three steps, restarts it and queues two delayed
 * plays on the main animator.
 */
#include "devtools/testGirl.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/animation/Animator.h"

void testGirl::Update() {
    animDeltatime += engine::Time::deltaTime();
    if (animDeltatime <= 3 * step) return;
    // Drops the overshoot, so a round lasts slightly longer than three steps.
    animDeltatime = 0;
    // The delayed calls check this reference, since the component may be gone by then.
    engine::Ref<testGirl> self(this);
    Invoke(
        [self] {
            if (self && self->mainAnim) self->mainAnim->Play("leftFire", 1);
        },
        step);
    Invoke(
        [self] {
            if (self && self->mainAnim) self->mainAnim->Play("rightFire", 2);
        },
        2 * step);
}

ENGINE_COMPONENT_TYPES(testGirl) {
    engine::ComponentTypes::Define<testGirl>("testGirl")
        .Base<engine::Component>()
        .Field("mainAnim", &testGirl::mainAnim)
        .Field("leftAnim", &testGirl::leftAnim)
        .Field("rightAnim", &testGirl::rightAnim)
        .Field("step", &testGirl::step);
}
