/*
 * Counts a gift of dollars and diamonds up on screen and pays it out when the button is pressed.
 * OnEnable fetches the amounts, plays the clip that fits them and runs the count for the length of
 * that clip. The clip can also start the count through an animation event. The payout uses the
 * stored amounts and not the figures on screen, so a press in mid-count still gives the full gift.
 */
#include "match/UISettle.h"

#include <cmath>

#include "detail/ShotResultHelpers.h"
#include "economy/GivingWeaponsPanel.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/sound/SoundManager.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/UIManager.h"

using shot_results::detail::Shown;

// The backpack build's count clip starts the count from its own event.
UISettle::UISettle() {
    AddEventHandler("PlayfigureAni", [this](const engine::AnimationEvent& e) {
        // The event's float is the count's length in seconds; 0 or less stands for unset and gives
        // 1.27.
        PlayfigureAni(e.floatParameter > 0 ? e.floatParameter : 1.27f);
    });
}

void UISettle::Start() {
    if (clickToReceive) listeners_ += clickToReceive->onClick.AddListener([this] { ReceiveCurrency(); });
}

void UISettle::OnEnable() {
    // Shown by the gift panel it belongs to: the gift is counted up.
    if (!givingWeapon) givingWeapon = GetComponentInParent<economy::GivingWeaponsPanel>();
    // Without a gift panel that shows its settlement, nothing starts here and the stored amounts
    // stay as they are.
    if (!givingWeapon || !givingWeapon->settleShown) return;
    const auto gift = economy::GivingWeaponsPanel::GiftAmounts();
    // The amounts go in first, because both the choice of clip and the count read them.
    OnSettleRewardCurrency(gift.dollars, gift.diamonds);
    PlayfigureAni(PalyEnterAni());
}

void UISettle::OnSettleRewardCurrency(int dollarAmount, int diamondAmount) {
    dollars = dollarAmount;
    diamonds = diamondAmount;
}

// Returns the clip's length in seconds, or 0 if it can't be played. The labels are emptied so that
// old figures don't show before the count begins.
float UISettle::PalyEnterAni() {
    if (Box) Box->setEnabled(true);
    if (dollarText) dollarText->setText("");
    if (diamondText) diamondText->setText("");
    // An open backpack decides first, whatever the amounts. Otherwise 100 and 5 play the clip for
    // both, 100 and 0 the money clip, 0 and 5 the diamond clip; 0 and 0 also falls to the money
    // clip.
    std::string clip = screens::UIManager::isOpenBackPack ? "CountMoneyNewAni"
                       : dollars != 0 && diamonds != 0    ? "CountDownMoneyAni"
                       : diamonds == 0                    ? "CountDownOnlyMoneyAni"
                                                          : "CountDownMasonryAni";
    if (!ani || !ani->Play(clip)) return 0;
    auto* state = ani->GetState(clip);
    return state ? state->length() : 0;
}

void UISettle::PlayfigureAni(float length) {
    auto count = [this, length](engine::Text* label, int to) {
        if (!label) return;
        // The tween may still run when the label is gone, so the callback holds a Ref and tests
        // it.
        engine::Ref<engine::Text> text(label);
        engine::Tweens::Float(0, static_cast<float>(to), length, [text](float v) {
            // Rounded to the nearest whole number: 12.6 shows as "13".
            if (text) text->setText(std::to_string(static_cast<int>(std::lround(v))));
        }).SetTarget(&gameObject());
    };
    count(dollarText, dollars);
    count(diamondText, diamonds);
}

void UISettle::ReceiveCurrency() {
    economy::Grant g;
    g.dollars = dollars;
    g.diamonds = diamonds;
    economy::Purchase::Give(g, "Gift");
    // Refreshed after the grant, so the view can pick up the new balance.
    if (auto* bg = engine::FindObjectOfType<screens::GameBGView>()) bg->Refresh();
    engine::PlayerPrefs::SetInt("AlreadyReceived", 1);
    Shown(parents, false);
    if (givingWeapon && givingWeapon->openRatingPrompt)
        givingWeapon->openRatingPrompt(givingWeapon->item, givingWeapon->level);
    // Destroyed last, since the rating prompt above still reads the weapon and level from the
    // panel.
    if (parents) engine::Destroy(parents);
}

ENGINE_COMPONENT_TYPES(UISettle) {
    engine::ComponentTypes::Define<UISettle>("UISettle")
        .Base<engine::Component>()
        .Field("dollarText", &UISettle::dollarText)
        .Field("diamondText", &UISettle::diamondText)
        .Field("clickToReceive", &UISettle::clickToReceive)
        .Field("ani", &UISettle::ani)
        .Field("parents", &UISettle::parents)
        .Field("Box", &UISettle::Box);
}
