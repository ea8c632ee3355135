/*
 * Shows a short message that removes itself. ShowTips creates the scene object from its blueprint
 * at the given position and hands the text to the AlertTips component on it; Show fills in the
 * text, plays the clip and books the object's destruction.
 */
#include "screens/AlertTips.h"

#include "engine/ComponentTypes.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/Panels.h"
#include "screens/TipsClip.h"

namespace screens {

void AlertTips::ShowTips(const std::string& text, float x, float y, float z, bool languageText) {
    engine::GameObject* g = morlen::Utils::CreateSceneObjectWithName(blueprintName, nullptr, {x, y, z});
    if (!g) {
        Trace(blueprintName + ": missing");
        return;
    }
    Trace(blueprintName + ": open");
    if (AlertTips* a = g->GetComponent<AlertTips>()) a->Show(text, languageText);
}

void AlertTips::Show(const std::string& text, bool languageText) {
    if (tipsContent && languageText)
        morlen::FixText(*tipsContent, text);
    else if (tipsContent)
        tipsContent->setText(text);
    Trace(blueprintName + ": " + (tipsContent ? tipsContent->text() : text));
    // A second Show on the same object still changes the text, but neither restarts the clip nor
    // books another destruction, so the first call's one second stands.
    if (TipsClip::Playing(mAnimation.get()) || destroying_) return;
    TipsClip::PlayTipClip(mAnimation.get());
    destroying_ = true;
    engine::Ref<engine::GameObject> self(&gameObject());
    tarnix::Game::DelayedCall(
        [self] {
            // The object may be gone before the second is up.
            if (self) engine::Destroy(self.get());
        },
        1.0f);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(AlertTips) {
    using namespace screens;
    engine::ComponentTypes::Define<AlertTips>("AlertTips")
        .Base<engine::Component>()
        .Field("tipsContent", &AlertTips::tipsContent)
        .Field("mAnimation", &AlertTips::mAnimation);
}
