/*
 * Slides a rect along x by STEP each frame from a coroutine that Start launches, keeping the y and
 * z it had at the start.
 */
#include "screens/LoadingSlide.h"

#include <cmath>

#include "engine/ComponentTypes.h"

namespace screens {

void LoadingSlide::Start() {
    if (!rt_slide) return;
    width = rt_slide->rect().width;
    localPos = rt_slide->localPosition();
    flag = true;
    progress = -100;
    StartCoroutine(Slide());
}

engine::Routine LoadingSlide::Slide() {
    do {
        progress += STEP;
        // The position wraps instead of turning back: with a STEP of 10 it runs -100, -90 and so
        // on to 0, and 10 becomes -100.
        if (progress > 5) progress = -100;
        if (rt_slide) rt_slide->setLocalPosition({progress, localPos.y, localPos.z});
        co_yield engine::WaitFrames{1};
    } while (flag);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LoadingSlide) {
    using screens::LoadingSlide;
    engine::ComponentTypes::Define<LoadingSlide>("LoadingSlide")
        .Base<engine::Component>()
        .Field("rt_slide", &LoadingSlide::rt_slide)
        .Field("STEP", &LoadingSlide::STEP);
}
