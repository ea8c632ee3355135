/*
 * Shows a short message in the tip widget and plays an animation clip with it. Each call follows
 * one path: the chosen text is kept in shownText and written to tipTxt, the object is activated,
 * and PlayTip then starts the clip.
 */
#include "economy/PurchaseTip.h"

#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"
#include "game/UiSteps.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

namespace {
// A clip that is still running is left alone, so a second tip during it changes the text without
// restarting the motion.
void PlayTip(const engine::Ref<engine::Animation>& ani, const std::string& clip) {
    if (ani && !ani->isPlaying() && ani->GetState(clip)) ani->Play(clip);
}
}  // namespace

// Without an animation this shows nothing at all, unlike the two tips below, which still show
// their text.
void PurchaseTip::OnCoinInsufficient(pd::CurrencyType currency) {
    if (!ani) return;
    switch (currency) {
        case pd::Coin:
        case pd::Dollar:
            shownText = "NO ENOUGH COINS";
            break;
        case pd::Diamond:
            shownText = "NO ENOUGH DIAMONDS";
            break;
        default:
            shownText = "PLEASE TRY AGAIN LATER";
    }
    Say(tipTxt, "");
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsShopAni);
}

void PurchaseTip::TipsOfNoAd() {
    shownText = "PLEASE TRY AGAIN LATER";
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsEnterAni);
}

void PurchaseTip::TipsOfDrawing() {
    shownText = "IN THE DRAWINGS";
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsEnterAni);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(PurchaseTip) {
    using namespace economy;
    engine::ComponentTypes::Define<PurchaseTip>("PurchaseTip")
        .Base<engine::Component>()
        .Field("tipTxt", &PurchaseTip::tipTxt)
        .Field("ani", &PurchaseTip::ani);
}
