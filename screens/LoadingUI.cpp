/*
 * Turns two rings in opposite directions every frame and, once OnLoaded is called, keeps the tap
 * text fading back and forth.
 */
#include "screens/LoadingUI.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"

namespace screens {

void LoadingUI::Update() {
    // Scaling by the frame time keeps the turning speed the same at any frame rate.
    float turn = DegreesPerSecond * engine::Time::deltaTime();
    if (annular_big) annular_big->Rotate(engine::Vector3{0, 0, 1}, turn);
    if (annular_small) annular_small->Rotate(engine::Vector3{0, 0, 1}, -turn);
}

void LoadingUI::OnLoaded() {
    if (!tapToStart) return;
    engine::Text* t = tapToStart.get();
    engine::Tweens::Fade(
        t, [t] { return t->color(); }, [t](engine::Color c) { t->setColor(c); }, 1.0f, 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LoadingUI) {
    using screens::LoadingUI;
    engine::ComponentTypes::Define<LoadingUI>("LoadingUI")
        .Base<engine::Component>()
        .Field("annular_big", &LoadingUI::annular_big)
        .Field("annular_small", &LoadingUI::annular_small)
        .Field("tapToStart", &LoadingUI::tapToStart);
}
