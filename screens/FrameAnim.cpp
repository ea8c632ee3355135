/*
 * Plays a list of sprites on an image once and then hides the object. PlayAnimation shows the
 * object and starts Run as a coroutine; Run sets the sprites in order and finishes through
 * StopAnimation.
 */
#include "screens/FrameAnim.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

namespace screens {

void FrameAnim::PlayAnimation() {
    if (!image) {
        engine::Debug::LogError("pls cfg image");
        image = GetComponent<engine::Image>();
    }
    if (animationSprites.empty()) {
        engine::Debug::LogError("pls cfg animationSprites");
        return;
    }
    gameObject().SetActive(true);
    // A run still in progress is ended first, or two coroutines would set sprites on the same
    // image.
    StopCoroutine(run_);
    run_ = StartCoroutine(Run());
}

engine::Routine FrameAnim::Run() {
    for (std::size_t i = 0; i < animationSprites.size(); ++i) {
        if (image) image->setSprite(animationSprites[i].get());
        // The wait falls only between sprites, so 4 sprites take 3 delays.
        if (i + 1 == animationSprites.size()) break;
        co_yield engine::WaitForSeconds(delayTime);
    }
    StopAnimation();
}

void FrameAnim::StopAnimation() {
    // Hiding the object ends the run.
    StopCoroutine(run_);
    if (IsAlive()) gameObject().SetActive(false);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(FrameAnim) {
    using namespace screens;
    engine::ComponentTypes::Define<FrameAnim>("FrameAnim")
        .Base<engine::Component>()
        .Field("animationSprites", &FrameAnim::animationSprites)
        .Field("image", &FrameAnim::image)
        .Field("delayTime", &FrameAnim::delayTime);
}
