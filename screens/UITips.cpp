/*
 * Shows a short tip by setting its words and playing a clip on the shared tips panel. The static
 * call goes through UIManager::uiTips and does nothing while no panel is there.
 */
#include "screens/UITips.h"

#include "engine/ComponentTypes.h"
#include "screens/Panels.h"
#include "screens/TipsClip.h"
#include "screens/UIManager.h"

namespace screens {

void UITips::ShowNoAds() {
    if (UITips* t = UIManager::uiTips.get()) t->PlayAnimation(TipType::NoAds);
}

void UITips::PlayAnimation(TipType type) {
    // A tip asked for during another is dropped before the words change, so the text on show stays
    // with its own animation.
    if (TipsClip::Playing(mAnimation.get())) return;
    if (tipWords) {
        if (type == TipType::NoAds) tipWords->setText("PLEASE TRY AGAIN LATER");
        if (type == TipType::NoCoins) tipWords->setText("NO ENOUGH COINS");
    }
    // Traced after the words are set, so the line holds the text on show.
    Trace(UIManager::TipsPath + ": " + (tipWords ? tipWords->text() : std::string()));
    TipsClip::PlayTipClip(mAnimation.get());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(UITips) {
    using namespace screens;
    engine::ComponentTypes::Define<UITips>("UITips")
        .Base<engine::Component>()
        .Field("mAnimation", &UITips::mAnimation)
        .Field("tipWords", &UITips::tipWords)
        .Field("goPoint", &UITips::goPoint);
}
